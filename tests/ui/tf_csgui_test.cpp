#include "ui/tf_csgui.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeWidget>
#include <deque>

#include "platform/fake/fake_cmos_ports.h"
#include "platform/fake/fake_power_api.h"
#include "platform/fake/fake_system_info.h"
#include "platform/fake/fake_wake_task_api.h"
#include "power/bios_profiles.h"
#include "power/cmos_access.h"
#include "power/power_test_environment.h"
#include "power/wake_log.h"
#include "power/wake_test.h"
#include "shell/text_file.h"
#include "ui/qt_test_app.h"

namespace recolino {
namespace {

/// Answers the dialog's text and file questions from a script and notes what was asked.
class ScriptedPrompts : public UserPrompts {
  public:
    std::optional<std::string> AskText(QWidget*, const std::string& title, const std::string&,
                                       const std::string& proposal) override {
        asked.push_back(title + ": " + proposal);
        return Next(texts);
    }
    std::optional<std::string> ChooseFile(QWidget*, const FileRequest& request) override {
        asked.push_back(request.title);
        return Next(files);
    }

    std::deque<std::optional<std::string>> texts;
    std::deque<std::optional<std::string>> files;
    std::vector<std::string> asked;

  private:
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& queue) {
        if (queue.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> next = queue.front();
        queue.pop_front();
        return next;
    }
};

constexpr const char* kBiosName = "Award Modular BIOS v6.00PG";

class TfCsGuiTest : public ::testing::Test {
  protected:
    TfCsGuiTest() {
        test::QtTestApp();
        ports.driverInstalled = true;
        for (int a = 0; a < kCmosSize; ++a) {
            ports.bytes[a] = static_cast<std::uint8_t>(a);
        }
        ports.bytes[85] = 14;  // a valid alarm: the 14th, 10:20:30
        ports.bytes[86] = 10;
        ports.bytes[87] = 20;
        ports.bytes[88] = 30;
        bios.CmosProfiles().List = {{"Award Modular BIOS v4.51PG", "85,86,87,88,125,126"},
                                    {kBiosName, "85,86,87,88,123,124,0,0,90,4"},
                                    {"Zeta", "75,76,77,-1,62,63,1,2,x,y"}};
        bios.SelectCmosProfile(kBiosName);
    }
    ~TfCsGuiTest() override { dialog.reset(); }

    /// Shows the dialog as the program does; it holds the CMOS open until hidden.
    TF_CSGUI& Show() {
        dialog = std::make_unique<TF_CSGUI>(
            CsGuiContext{bios, cmos, env.clock, prompts, &wakeLog, wakeTest, origin});
        dialog->show();
        return *dialog;
    }

    template <typename T>
    T* Child(const char* name) {
        T* child = dialog->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QString Text(const char* label) { return Child<QLabel>(label)->text(); }
    void Click(const char* button) { Child<QPushButton>(button)->click(); }
    void Choose(int item) {
        QComboBox* box = Child<QComboBox>("CB_CmosProfiles");
        box->setCurrentIndex(item);
        emit box->activated(item);
    }
    std::vector<std::string> Asked() {
        std::vector<std::string> texts;
        for (const platform::MessageRequest& request : env.dialogs.Requests()) {
            texts.push_back(request.text);
        }
        return texts;
    }
    std::string Results() {
        return Child<QPlainTextEdit>("M_Results")->toPlainText().toStdString();
    }
    std::string DumpFile(const std::string& name, const CmosBytes& bytes) {
        const std::string path = env.dir.File(name);
        EXPECT_TRUE(WriteCmosDumpFile(path, bytes));
        return path;
    }

    test::PowerTestEnvironment env;
    platform::FakeCmosPorts ports;
    platform::FakeSystemInfo systemInfo;
    TCmosAccess cmos{ports, env.clock};
    TBiosProfiles bios{systemInfo};
    ScriptedPrompts prompts;
    TWakeLog wakeLog{env.dir.File("WakeLog.txt")};
    TWakeTest* wakeTest = nullptr;
    ProgramOrigin origin;
    std::unique_ptr<TF_CSGUI> dialog;
};

TEST_F(TfCsGuiTest, ShowsTheBiosTheSelectedProfileAndItsAlarm) {
    ports.bytes[90] = 0x04;
    Show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("CMOS-Setup"));
    EXPECT_EQ(Text("L_BIOSName"), QString::fromUtf8(kBiosName));
    EXPECT_EQ(Text("L_BIOSDate"), QStringLiteral("04/27/05"));
    QComboBox* box = Child<QComboBox>("CB_CmosProfiles");
    ASSERT_EQ(box->count(), 4);
    EXPECT_EQ(box->itemText(0), QStringLiteral("BIOS Wecker nicht benutzen"));
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(Child<QLineEdit>("E_CsHighByte")->text(), QStringLiteral("123"));
    EXPECT_EQ(Child<QLineEdit>("E_EnDisable")->text(), QStringLiteral("90"));
    EXPECT_EQ(Child<QComboBox>("CB_EnDisFlags")->currentText(), QStringLiteral("4"));
    EXPECT_EQ(Text("L_DisplayAlarmTime"), QStringLiteral("14.05.2026 10:20:30"));
    EXPECT_EQ(Text("L_RtcEnabledYesNo"), QStringLiteral("Ja"));
    EXPECT_EQ(Text("L_ProfileState"), QStringLiteral("passendes Profil gefunden"));
    EXPECT_TRUE(Child<QLabel>("L_ProfileState")->styleSheet().contains(QStringLiteral("green")));
    EXPECT_FALSE(Child<QPushButton>("B_Apply")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>("B_UnistallWinIo")->isVisible());
    EXPECT_FALSE(Child<QPushButton>("B_InstallIoDriver")->isVisible());
    EXPECT_TRUE(ports.isOpen);
    dialog->hide();
    EXPECT_FALSE(cmos.IsOpen()) << "the access is given back when the dialog goes";
}

TEST_F(TfCsGuiTest, AlarmSwitchReadsYesNoOrUnknown) {
    struct Case {
        const char* profile;
        int enableByte;
        const char* shown;
    };
    for (const Case& c : {Case{"85,86,87,88,123,124,0,0,90,4", 0x05, "Ja"},
                          Case{"85,86,87,88,123,124,0,0,90,6", 0x05, "Nein"},
                          Case{"85,86,87,88,123,124,0,0,90,0", 0x05, "???"},
                          Case{"85,86,87,88,123,124", 0x05, "???"}}) {
        SCOPED_TRACE(c.profile);
        bios.CmosProfiles().List[1].Value = c.profile;
        bios.SelectCmosProfile(kBiosName);
        ports.bytes[90] = static_cast<std::uint8_t>(c.enableByte);
        Show();
        EXPECT_EQ(Text("L_RtcEnabledYesNo"), QString::fromUtf8(c.shown));
    }
}

TEST_F(TfCsGuiTest, ItemZeroAndOkSelectsNoProfileWithoutAsking) {
    Show();
    Choose(0);
    EXPECT_FALSE(Child<QLineEdit>("E_Day")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("B_DeleteProfile")->isEnabled());
    Click("B_OK");
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(bios.CmosProfiles().SelectedName, "");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(TfCsGuiTest, OkWithUnappliedChangesAsksToDiscardThem) {
    Show();
    QLineEdit* hour = Child<QLineEdit>("E_Hour");
    hour->setText(QStringLiteral("99"));
    emit hour->textEdited(hour->text());
    ASSERT_TRUE(Child<QPushButton>("B_Apply")->isEnabled());

    env.dialogs.Answer(platform::mrNo);
    Click("B_OK");
    EXPECT_TRUE(dialog->isVisible()) << "No keeps the dialog open";
    env.dialogs.Answer(platform::mrYes);
    Click("B_OK");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Asked(), std::vector<std::string>(2, "Profiländerungen verwerfen ?"));
    EXPECT_EQ(bios.CmosProfiles().List[1].Value, "85,86,87,88,123,124,0,0,90,4");
}

TEST_F(TfCsGuiTest, ApplyStoresTheShownValuesUnderTheBoxName) {
    Show();
    Choose(3);  // "Zeta": unreadable enable address and flags show as -1 and 0
    EXPECT_EQ(Child<QLineEdit>("E_Second")->text(), QStringLiteral("-1"));
    EXPECT_FALSE(Child<QLabel>("L_Second")->isEnabled());
    EXPECT_EQ(Child<QLineEdit>("E_EnDisable")->text(), QStringLiteral("-1"));
    EXPECT_EQ(Child<QComboBox>("CB_EnDisFlags")->currentText(), QStringLiteral("0"));
    EXPECT_TRUE(Child<QCheckBox>("ChkB_BcdMode")->isChecked());
    EXPECT_EQ(Child<QComboBox>("CB_DayStartBit")->currentIndex(), 2);
    EXPECT_TRUE(Child<QPushButton>("B_Apply")->isEnabled()) << "another profile than in use";

    Child<QLineEdit>("E_Day")->setText(QStringLiteral("74"));
    Click("B_Apply");
    EXPECT_EQ(bios.CmosProfiles().SelectedName, "Zeta");
    EXPECT_EQ(bios.CmosProfiles().List[2].Value, "74,76,77,-1,62,63,1,2,-1,0");
    EXPECT_EQ(bios.CmosProfiles().Selected.DayAddress, 74);
    EXPECT_FALSE(Child<QPushButton>("B_Apply")->isEnabled());
}

TEST_F(TfCsGuiTest, NewProfileNamesAreCheckedAndAskedAgain) {
    Show();
    prompts.texts = {kBiosName, "a=b", "   ", "Mein BIOS"};
    Click("B_NewProfile");

    EXPECT_EQ(prompts.asked.front(), std::string("Neues Profil erstellen: ") + kBiosName);
    EXPECT_EQ(prompts.asked.size(), 4u);
    EXPECT_EQ(Asked(),
              (std::vector<std::string>{"Ein Profil mit dieser Bezeichnung existiert bereits !",
                                        "Ungültige Bezeichnung !"}));
    const TCmosProfileList& list = bios.CmosProfiles().List;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2].Name, "Mein BIOS");  // sorted in
    EXPECT_EQ(list[2].Value, "85,86,87,88,123,124");
    EXPECT_EQ(Child<QComboBox>("CB_CmosProfiles")->currentText(), QStringLiteral("Mein BIOS"));
    EXPECT_EQ(bios.CmosProfiles().SelectedName, kBiosName) << "not applied yet";
}

TEST_F(TfCsGuiTest, RenameRefusesAnotherProfilesNameAndKeepsTheOldEntry) {
    Show();
    prompts.texts = {"award modular bios v4.51pg"};
    Click("B_RenameProfile");
    EXPECT_EQ(Asked(),
              std::vector<std::string>{"Ein Profil mit dieser Bezeichnung existiert bereits !"});
    EXPECT_EQ(Child<QComboBox>("CB_CmosProfiles")->currentText(), QString::fromUtf8(kBiosName));

    prompts.texts = {"Neuer Name"};
    Click("B_RenameProfile");
    EXPECT_EQ(Child<QComboBox>("CB_CmosProfiles")->currentText(), QStringLiteral("Neuer Name"));
    ASSERT_TRUE(Child<QPushButton>("B_Apply")->isEnabled());
    Click("B_Apply");
    const TCmosProfileList& list = bios.CmosProfiles().List;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].Name, kBiosName);
    EXPECT_EQ(list[3].Name, "Neuer Name");
    EXPECT_EQ(list[3].Value, "85,86,87,88,123,124,0,0,90,4");
    EXPECT_EQ(bios.CmosProfiles().SelectedName, "Neuer Name");
}

TEST_F(TfCsGuiTest, DeletingBoxItemThreeDeletesListEntryTwo) {
    Show();
    Choose(3);
    env.dialogs.Answer(platform::mrNo);
    Click("B_DeleteProfile");
    EXPECT_EQ(bios.CmosProfiles().List.size(), 3u);
    env.dialogs.Answer(platform::mrYes);
    Click("B_DeleteProfile");
    ASSERT_EQ(bios.CmosProfiles().List.size(), 2u);
    EXPECT_EQ(bios.CmosProfiles().List[1].Name, kBiosName);
}

TEST_F(TfCsGuiTest, CompareListsTheChangedAddresses) {
    Show();
    const CmosBytes now = ports.bytes;
    prompts.files = {DumpFile("now.cms", now)};
    ports.bytes[0] = 59;  // the clock ticked on
    Click("B_Compare");
    EXPECT_EQ(Results(), "Keine Unterschiede gefunden !");
    EXPECT_EQ(prompts.asked.back(), "Vergleichen mit...");

    ports.bytes[100] = 7;
    prompts.files = {DumpFile("now.cms", now)};
    Click("B_Compare");
    EXPECT_EQ(Results(), "Adresse | aktuell | Datei\n  100:        7   <>   100");
}

TEST_F(TfCsGuiTest, RestoreWritesEverythingButTheClockAndStatusRegisters) {
    Show();
    CmosBytes backup{};
    backup.fill(0xEE);
    prompts.files = {DumpFile("backup.cms", backup)};
    Click("B_LoadCMOS");

    EXPECT_EQ(prompts.asked.back(), "CMOS-Backup laden");
    EXPECT_EQ(Asked().back(), "CMOS-Backup wurde wiederhergestellt");
    for (int a = 0; a < kCmosSize; ++a) {
        EXPECT_EQ(ports.bytes[a], a < 14 ? a : 0xEE) << a;
    }
}

TEST_F(TfCsGuiTest, BadDumpFilesAreRefusedAndNothingIsWritten) {
    Show();
    const CmosBytes before = ports.bytes;
    const int writes = ports.writeCount;
    test::WriteBytes(env.dir.File("short.cms"), "1\r\n2\r\n");
    for (const char* button : {"B_LoadCMOS", "B_Compare", "B_AnalyzeCmos"}) {
        SCOPED_TRACE(button);
        env.dialogs.ClearRequests();
        prompts.files = {env.dir.File("short.cms")};
        Click(button);
        EXPECT_EQ(Asked(), std::vector<std::string>{"Dies ist keine gültige CMOS-Datei !"});
    }
    EXPECT_EQ(ports.bytes, before);
    EXPECT_EQ(ports.writeCount, writes);
}

TEST_F(TfCsGuiTest, SaveAndCurrentValues) {
    Show();
    const std::string path = env.dir.File("saved.cms");
    prompts.files = {path};
    Click("B_SaveCMOS");
    EXPECT_EQ(ReadCmosDumpFile(path), ports.bytes);

    Click("B_currentVals");
    EXPECT_EQ(Results(),
              "Werte der aktuellen\nAdressen:\n\n85: 14\n86: 10\n87: 20\n88: 30\n123: 123\n"
              "124: 124\n90: 90");
}

TEST_F(TfCsGuiTest, AnalysisStoresAndSelectsTheFoundProfile) {
    systemInfo.biosName = "";
    env.clock.Set(EncodeDateTime(2026, 12, 13, 9, 0));
    // Before the alarm was set in the BIOS; the checksum at 125/126 then grew by
    // (0x30 - 0x21) + (0x23 - 10) + (0x45 - 20) + (0 - 30) = 59.
    CmosBytes saved = ports.bytes;
    saved[85] = 0x21;
    saved[126] = 41;
    ports.bytes[126] = 100;
    ports.bytes[85] = 0x30;
    ports.bytes[86] = 0x23;
    ports.bytes[87] = 0x45;
    ports.bytes[88] = 0;
    Show();
    Child<QTimeEdit>("DTP_AutoTime")->setTime(QTime(23, 45, 0));
    prompts.files = {DumpFile("before.cms", saved)};
    Click("B_AnalyzeCmos");

    const std::string name = "Auto Created Profile 13.12.2026";
    EXPECT_EQ(bios.CmosProfiles().SelectedName, name);
    const int index = FindCmosProfile(bios.CmosProfiles().List, name);
    ASSERT_GE(index, 0);
    EXPECT_EQ(bios.CmosProfiles().List[index].Value, "85,86,87,88,125,126,1,0,-1,0");
    EXPECT_EQ(Child<QComboBox>("CB_CmosProfiles")->currentText(), QString::fromStdString(name));
    EXPECT_EQ(Child<QLineEdit>("E_CsLowByte")->text(), QStringLiteral("126"));
    EXPECT_FALSE(Child<QPushButton>("B_Apply")->isEnabled());
    EXPECT_NE(Results().find("Suche erfolgreich"), std::string::npos);
}

TEST_F(TfCsGuiTest, AnUnreadableAlarmAsksWhetherToKeepTheProfile) {
    ports.bytes[86] = 31;  // no valid hour
    env.dialogs.Answer(platform::mrNo);
    Show();
    EXPECT_EQ(Asked(), std::vector<std::string>{
                           "Aktuelles CMOS-Profil scheint ungültig zu sein - weiter benutzen ?"});
    EXPECT_EQ(env.dialogs.Requests()[0].seconds, 20);
    EXPECT_EQ(bios.CmosProfiles().SelectedName, "");
    EXPECT_EQ(Child<QComboBox>("CB_CmosProfiles")->currentIndex(), 0);
    EXPECT_EQ(Text("L_DisplayAlarmTime"), QStringLiteral("?? ??:??:??"));
    EXPECT_TRUE(Child<QLabel>("L_ProfileState")->styleSheet().contains(QStringLiteral("red")));
}

TEST_F(TfCsGuiTest, WithoutCmosAccessItSaysWhyAndOffersTheHelper) {
    struct Case {
        const char* name;
        bool helperInstalled;
        const char* why;
    };
    for (const Case& c :
         {Case{"no helper", false, "nicht installiert"}, Case{"no ports", true, "/dev/port"}}) {
        SCOPED_TRACE(c.name);
        ports.driverInstalled = c.helperInstalled;
        ports.opens = false;
        Show();
        EXPECT_TRUE(Asked().empty());
        EXPECT_TRUE(Text("L_CmosUnavailable").contains(QString::fromUtf8(c.why)));
        EXPECT_EQ(Child<QPushButton>("B_InstallIoDriver")->isVisible(), !c.helperInstalled);
        EXPECT_FALSE(Child<QPushButton>("B_SaveCMOS")->isEnabled());
        EXPECT_FALSE(Child<QPushButton>("B_AnalyzeCmos")->isEnabled());
        EXPECT_EQ(Text("L_RtcEnabledYesNo"), QStringLiteral("???"));
        EXPECT_EQ(Text("L_DisplayAlarmTime"), QStringLiteral("?? ??:??:??"));
        EXPECT_EQ(bios.CmosProfiles().SelectedName, kBiosName);
    }
}

TEST_F(TfCsGuiTest, AMissingHelperIsExplainedForWhereTheProgramCameFrom) {
    struct Case {
        const char* name;
        ProgramOrigin origin;
        const char* hint;
        bool offersInstall;
    };
    const Case cases[] = {
        {"package", {true, ""}, "sudo apt-get install --reinstall recolino", false},
        {"build", {false, "/src/rec"}, "Quellordner /src/rec", true},
    };
    ports.opens = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        origin = c.origin;
        for (const bool installed : {false, true}) {
            ports.driverInstalled = installed;
            Show();
            EXPECT_EQ(Text("L_CmosUnavailable").contains(QString::fromUtf8(c.hint)), !installed);
            EXPECT_EQ(Child<QPushButton>("B_InstallIoDriver")->isVisible(),
                      c.offersInstall && !installed);
            EXPECT_EQ(Child<QPushButton>("B_UnistallWinIo")->isVisible(),
                      c.offersInstall && installed);
        }
    }
    EXPECT_EQ(Child<QPushButton>("B_InstallIoDriver")->text(),
              QStringLiteral("Hilfsprogramm installieren…"));
}

TEST_F(TfCsGuiTest, InstallingTheHelperOpensTheCmos) {
    origin = {false, "/src/rec"};
    ports.driverInstalled = false;
    ports.opens = false;
    Show();
    ports.canRequestRights = false;
    Click("B_InstallIoDriver");
    EXPECT_EQ(ports.installCalls, 0);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_NE(Asked()[0].find("Quellordner /src/rec in einem Terminal ausführen: sudo ./run.sh "
                              "--install-helper"),
              std::string::npos)
        << Asked()[0];

    ports.canRequestRights = true;
    ports.opens = true;
    Click("B_InstallIoDriver");
    EXPECT_EQ(ports.installCalls, 1);
    EXPECT_TRUE(dialog->CmosReadable());
    EXPECT_FALSE(Child<QLabel>("L_CmosUnavailable")->isVisible());
    EXPECT_TRUE(Child<QPushButton>("B_SaveCMOS")->isEnabled());

    ports.opens = false;  // the ports go with the helper
    Click("B_UnistallWinIo");
    EXPECT_EQ(ports.removeCalls, 1);
    EXPECT_FALSE(Child<QPushButton>("B_UnistallWinIo")->isVisible());
    EXPECT_TRUE(Child<QPushButton>("B_InstallIoDriver")->isVisible());
}

TEST_F(TfCsGuiTest, TheWakeLogPageListsTheCheckedWakeUpsNewestFirstWithTheShareThatWorked) {
    Show();
    EXPECT_EQ(Text("L_WakeShare"), QStringLiteral("Noch keine Weckvorgänge geprüft."));
    dialog->hide();

    const std::int64_t six = ToUnixSeconds(EncodeDateTime(2026, 5, 4, 6, 0));
    const PlannedWakeUp alarm{WakeMechanism::BiosAlarm, kBiosName, six, six + 180, "Tatort"};
    const PlannedWakeUp rtc{WakeMechanism::RtcAlarm, "", six + 86400, 0, ""};
    wakeLog.Add({WakeOutcome::OnTime, six - 30, alarm});
    wakeLog.Add({WakeOutcome::NotWoken, six + 7200, alarm});
    wakeLog.Add({WakeOutcome::Late, rtc.wakeAt + 600, rtc});
    Show();

    EXPECT_EQ(Text("L_WakeShare"), QStringLiteral("2 von 3 Weckvorgängen gelungen (67 %)."));
    QTreeWidget* list = Child<QTreeWidget>("TW_WakeLog");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const auto row = [&](int i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        return cells.join(QStringLiteral(" | ")).toStdString();
    };
    EXPECT_EQ(row(0),
              "05.05.2026 06:00:00 | 05.05.2026 06:10:00 | RTC-Alarm mit Reaktivierungs-Timer | "
              "zu spät, 600 s | Weckprobe");
    EXPECT_EQ(row(1),
              "04.05.2026 06:00:00 | 04.05.2026 08:00:00 | BIOS-Alarm (Award Modular BIOS "
              "v6.00PG) | nicht geweckt | Tatort");
    EXPECT_EQ(row(2),
              "04.05.2026 06:00:00 | 04.05.2026 05:59:30 | BIOS-Alarm (Award Modular BIOS "
              "v6.00PG) | pünktlich, 30 s früher | Tatort");
}

TEST_F(TfCsGuiTest, TheWakeTestButtonRunsTheChosenTestOrSaysWhatIsMissing) {
    Show();
    EXPECT_FALSE(Child<QPushButton>("B_WakeTest")->isEnabled());
    EXPECT_EQ(Child<QPushButton>("B_WakeTest")->text(),
              QStringLiteral("Weckprobe ist hier nicht verfügbar."));
    dialog->hide();

    TBiosAlarm alarm{cmos, bios.CmosProfiles(), env.clock};
    platform::FakeWakeTaskApi tasks;
    platform::FakePowerApi power;
    TWakeRecord record{env.dir.File("WakeUp.txt")};
    TWakeTest test{{env.clock, cmos, alarm, tasks, power, record, "LINO_Weckprobe"}};
    wakeTest = &test;
    bios.SelectCmosProfile("");
    Show();
    QPushButton* button = Child<QPushButton>("B_WakeTest");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), QStringLiteral("Kein CMOS-Profil gewählt."));

    Child<QComboBox>("CB_WakeTestMechanism")->setCurrentIndex(1);  // the RTC alarm
    Child<QComboBox>("CB_WakeTestAction")->setCurrentIndex(1);     // shut down
    ASSERT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), QStringLiteral("Weckprobe"));
    env.dialogs.Answer(platform::mrOk);
    button->click();

    EXPECT_TRUE(tasks.Exists("LINO_Weckprobe"));
    EXPECT_EQ(power.requests, std::vector{platform::PowerRequest::PowerOff});
    dialog.reset();
}

}  // namespace
}  // namespace recolino
