#include "ui/tf_main.h"

#include "shell/installed_files.h"
#include "shell/paths.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "shell/translator.h"
#include "support/temp_dir.h"
#include "ui/tf_channel_definition.h"
#include "ui/tf_edit_job.h"
#include "ui/ui_test_recorder.h"

namespace recolino {
namespace {

using test::At;
using Row = std::array<std::string, 6>;

class MainWindowTest : public ::testing::Test {
  protected:
    void Open() {
        if (!FileExists(r.SettingsPath())) {
            test::WriteBytes(r.SettingsPath(), "[Settings]\r\n");  // not the first run
        }
        window = std::make_unique<TF_Main>(
            MainWindowContext{r.power, r.bios, r.env.Log(), r.mainSettings, r.SettingsPath()},
            r.MakeRecorder());
        window->CreateEvent();
    }
    TDVR& Dvr() { return window->Dvr(); }
    TDvrJobList& Jobs() { return window->Dvr().JobList(); }

    /// The main window's own control of that name (the job editor has controls of the same
    /// names).
    template <class T>
    T* Find(const char* name) {
        for (T* found : window->findChildren<T*>(QString::fromLatin1(name))) {
            if constexpr (std::is_base_of_v<QWidget, T>) {
                if (found->window() != window.get()) {
                    continue;
                }
            }
            return found;
        }
        ADD_FAILURE() << name << " not found";
        return nullptr;
    }
    void AddJob(int channel, const char* flags, TDateTime start, TDateTime stop,
                const char* name = "Film") {
        ASSERT_GE(Jobs().AddJob(channel, flags, name, stop, start), 0) << name;
    }
    QAbstractItemModel& JobRows() { return *Find<QTreeView>("LV_JobList")->model(); }
    Row RowTexts(int row) {
        Row texts;
        for (int i = 0; row < JobRows().rowCount() && i < 6; ++i) {
            texts[i] = JobRows().index(row, i).data().toString().toStdString();
        }
        return texts;
    }
    void SelectRow(int row) {
        Find<QTreeView>("LV_JobList")
            ->selectionModel()
            ->select(JobRows().index(row, 0),
                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    bool RowSelected(int row) {
        return Find<QTreeView>("LV_JobList")->selectionModel()->isRowSelected(row, {});
    }
    /// Types a new caption into the row's name cell.
    void EditCaption(int row, const char* text) {
        JobRows().setData(JobRows().index(row, 0), QString::fromUtf8(text));
    }
    std::vector<std::string> JobNames() {
        std::vector<std::string> names;
        for (int i = 0; i < Jobs().Count(); ++i) {
            names.push_back(Jobs().Job(i).JobName);
        }
        return names;
    }
    std::string Panel(int index) {
        return Find<QLabel>(index == 0 ? "StatusPanel0" : "StatusPanel1")->text().toStdString();
    }

    test::UiTestRecorder r;
    std::unique_ptr<TF_Main> window;
};

TEST_F(MainWindowTest, JobRowsShowTheJobsAndWidenTheirDatesFrom700Pixels) {
    Open();
    Dvr().Channels.SetChannel(3, "ARD");
    AddJob(3, "1", At(20, 15), At(21, 45), "Tatort");
    AddJob(-1, "2", At(22, 0), At(23, 0), "");
    AddJob(7, "C1", At(23, 30), At(23, 50), "Spätfilm");
    window->show();
    window->resize(680, 480);
    QCoreApplication::processEvents();
    auto* list = Find<QTreeView>("LV_JobList");
    ASSERT_LT(list->width(), 700);
    window->UpdateJobListView();

    EXPECT_EQ(RowTexts(0), (Row{"Tatort", "ARD", "Mo., 14.12.26  20:15", "Mo., 14.12.26  21:45",
                                "einmalig", "1"}));
    EXPECT_EQ(RowTexts(1), (Row{"                    -", "  -", "Mo., 14.12.26  22:00",
                                "Mo., 14.12.26  23:00", "wöchentlich", "2"}));
    EXPECT_EQ(RowTexts(2), (Row{"Spätfilm", "7", "Mo., 14.12.26  23:30", "Mo., 14.12.26  23:50",
                                "Filter03", "C1"}));

    // Widening alone switches every row to four-digit years with seconds.
    window->resize(960, 480);
    QCoreApplication::processEvents();
    ASSERT_GE(list->width(), 700);
    EXPECT_EQ(RowTexts(0)[2], "Mo., 14.12.2026  20:15:00");
    EXPECT_EQ(RowTexts(2)[3], "Mo., 14.12.2026  23:50:00");
}

TEST_F(MainWindowTest, EditedCaptionRenamesTheJob) {
    Open();
    AddJob(1, "1", At(20, 0), At(21, 0), "Alt");
    window->UpdateJobListView();
    EditCaption(0, "Neu");
    EXPECT_EQ(Jobs().Job(0).JobName, "Neu");
}

TEST_F(MainWindowTest, ARefreshRepaintsTheRowsOnScreen) {
    Open();
    AddJob(1, "1", At(20, 0), At(21, 0), "Alt");
    window->show();
    window->UpdateJobListView();
    QCoreApplication::processEvents();
    // The rows' texts come from the jobs as they are at painting: a refresh must repaint.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    QWidget* rows = Find<QTreeView>("LV_JobList")->viewport();
    rows->installEventFilter(&counter);
    Jobs().Job(0).JobName = "Neu";
    window->UpdateJobListView();
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    EXPECT_EQ(RowTexts(0)[0], "Neu");
    rows->removeEventFilter(&counter);
}

TEST_F(MainWindowTest, RenamingAndDeletingReachTheJobFileAtOnce) {
    Open();
    AddJob(1, "1", At(20, 0), At(21, 0), "Alt");
    AddJob(1, "1", At(22, 0), At(23, 0), "Zwei");
    window->UpdateJobListView();
    EditCaption(0, "Neu\nTeil");
    EXPECT_EQ(Jobs().Job(0).JobName, "Neu Teil");
    EXPECT_NE(test::ReadBytes(Jobs().FileName()).find(";Neu Teil;"), std::string::npos);
    SelectRow(1);
    Find<QPushButton>("B_DelJob")->click();
    ASSERT_EQ(Jobs().Count(), 1);
    EXPECT_EQ(test::ReadBytes(Jobs().FileName()).find("Zwei"), std::string::npos);
}

TEST_F(MainWindowTest, TheManualEntryWithoutAManualSaysSo) {
    Open();
    r.dialogs.ClearRequests();
    window->MI_ManualClick();
    ASSERT_EQ(r.dialogs.Requests().size(), 1u);
    EXPECT_EQ(r.dialogs.Requests()[0].text,
              "Es ist kein Handbuch installiert (gesucht in " + ManualFoldersText() + ").");
    EXPECT_NE(r.dialogs.Requests()[0].text.find(ProgramFolder() + "/Doc"), std::string::npos);
}

TEST_F(MainWindowTest, TheGuideUpdateEntryStartsAnUpdateGreyedWithoutGuideOrWhileOneRuns) {
    Open();
    QAction* entry = Find<QAction>("MI_UpdateGuideNow");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text().toStdString(), "Programmführer jetzt aktualisieren");
    EXPECT_FALSE(entry->isEnabled()) << "no guide";

    Dvr().SetEpg(std::make_unique<test::FakeGuideSteps>(r.calls, &Dvr()));
    window->UpdateStateDisplay(Dvr().State());
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_EQ(r.calls.CountOf("StartUpdate"), 1);
    EXPECT_EQ(Dvr().State(), DVR_ST_UpdatingEpg);
    EXPECT_EQ(RowTexts(0)[0], "EPG Update");
    EXPECT_FALSE(entry->isEnabled()) << "one runs";

    Dvr().NotifyEpgEndUpdate();
    EXPECT_TRUE(entry->isEnabled());
}

TEST_F(MainWindowTest, TheTaskSchedulerEntryOpensItsAccountDialog) {
    Open();
    QString shown;
    QTimer::singleShot(0, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = modal->objectName();
            modal->close();
        }
    });
    QAction* entry = Find<QAction>("MI_TaskPlanerSetup");
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_EQ(shown, QStringLiteral("F_TSGUI"));
}

struct QuickCase {
    bool useTuner;
    int channel;
};

class QuickRecordingTest : public MainWindowTest,
                           public ::testing::WithParamInterface<QuickCase> {};

TEST_P(QuickRecordingTest, MakesAQuickJobFromNowForTheChosenMinutes) {
    Open();
    Dvr().Settings.UseTunerSoftware = GetParam().useTuner;
    Dvr().Channels.SetChannel(3, "ARD");
    Dvr().Channels.SetChannel(5, "ZDF");
    window->GetChannels();
    auto* channels = Find<QComboBox>("CB_Channel");
    channels->setCurrentIndex(channels->findText(QStringLiteral("ZDF")));
    Find<QComboBox>("CB_DurMinutes")->setEditText(QStringLiteral("45"));

    Find<QPushButton>("B_QuickRecord")->click();

    ASSERT_EQ(Jobs().Count(), 1);
    const TDvrJob& job = Jobs().Job(0);
    EXPECT_EQ(job.Channel, GetParam().channel);
    EXPECT_EQ(job.Flags(), "q");
    EXPECT_EQ(job.JobName, "Schnellaufnahme");
    EXPECT_DOUBLE_EQ(job.StartTime(), At(19, 0));
    EXPECT_NEAR(job.StopTime, At(19, 45), kOneSecond / 1000);
    EXPECT_EQ(RowTexts(0)[0], "Schnellaufnahme");
}

INSTANTIATE_TEST_SUITE_P(Tuner, QuickRecordingTest,
                         ::testing::Values(QuickCase{false, 0}, QuickCase{true, 5}),
                         [](const auto& instance) {
                             return instance.param.useTuner ? "WithTuner" : "WithoutTuner";
                         });

TEST_F(MainWindowTest, WhileRecordingTheFirstJobCannotBeDeletedAndDeleteByTypeKeepsIt) {
    Open();
    AddJob(1, "1", At(19, 0), At(20, 0), "Läuft");
    AddJob(1, "1", At(20, 30), At(21, 0), "Zweiter");
    AddJob(2, "2", At(21, 30), At(22, 0), "Woche");
    AddJob(1, "A1", At(22, 30), At(23, 0), "Filterjob");
    Dvr().SetState(DVR_ST_Recording);

    auto* deleteJob = Find<QPushButton>("B_DelJob");
    SelectRow(0);
    EXPECT_FALSE(deleteJob->isEnabled());
    Find<QAction>("PMI_DelJob")->trigger();
    EXPECT_EQ(Jobs().Count(), 4) << "the context menu must not delete the running job either";
    SelectRow(1);
    EXPECT_TRUE(deleteJob->isEnabled());

    SelectRow(0);
    r.dialogs.Answer(platform::mrYes);
    Find<QPushButton>("B_DelType")->click();

    ASSERT_EQ(r.dialogs.Requests().size(), 1u);
    EXPECT_EQ(r.dialogs.Requests()[0].text, "Alle Jobs vom Typ \"einmalig\" löschen ?");
    EXPECT_EQ(JobNames(), (std::vector<std::string>{"Läuft", "Woche"}));
    EXPECT_TRUE(Dvr().DeletedFilterJobs.empty()) << "a kind clears filter jobs unbarred";
    EXPECT_NE(test::ReadBytes(r.env.Dir().File("joblist.lst")).find("Woche"), std::string::npos);
}

TEST_F(MainWindowTest, DeleteByFilterAsksAndBarsTheFilterJobsFromAutoRecording) {
    Open();
    AddJob(1, "B1", At(20, 0), At(21, 0), "Filter 2a");
    AddJob(1, "A1", At(21, 30), At(22, 0), "Filter 1");
    AddJob(1, "B1", At(22, 30), At(23, 0), "Filter 2b");
    AddJob(1, "1", At(23, 30), At(23, 50), "Hand");
    window->UpdateJobListView();
    SelectRow(2);

    r.dialogs.Answer(platform::mrNo);
    Find<QPushButton>("B_DelType")->click();
    EXPECT_EQ(Jobs().Count(), 4);

    r.dialogs.Answer(platform::mrYes);
    Find<QPushButton>("B_DelType")->click();
    EXPECT_EQ(r.dialogs.Requests().back().text, "Alle Jobs vom Typ \"Filter02\" löschen ?");
    EXPECT_EQ(JobNames(), (std::vector<std::string>{"Filter 1", "Hand"}));
    EXPECT_EQ(Dvr().DeletedFilterJobs.size(), 2u);
}

TEST_F(MainWindowTest, StateDisplayPerCode) {
    struct Case {
        int code;
        const char* panel;
        bool recVisible, recEnabled, stopVisible, standby, trayStop;
        const char* icon;
    };
    const Case cases[] = {
        {DVR_ST_Idle, "Status:    bereit", true, true, false, true, false, "LINO_NORMAL"},
        // Busy keeps the icon of the state before (here: recording).
        {DVR_ST_Busy, "Status:    Busy", true, false, false, false, false, "LINO_RECORDING"},
        {DVR_ST_Recording, "Status:    Aufnahme läuft", false, false, true, false, true,
         "LINO_RECORDING"},
        {DVR_ST_UpdatingEpg, "Status:    EPG Update läuft", false, false, true, false, true,
         "LINO_UPDATINGEPG"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        window->UpdateStateDisplay(DVR_ST_Recording);
        window->UpdateStateDisplay(c.code);
        EXPECT_EQ(Panel(0), c.panel);
        EXPECT_EQ(!Find<QPushButton>("B_QuickRecord")->isHidden(), c.recVisible);
        EXPECT_EQ(Find<QPushButton>("B_QuickRecord")->isEnabled(), c.recEnabled);
        EXPECT_EQ(!Find<QPushButton>("B_Stop")->isHidden(), c.stopVisible);
        EXPECT_EQ(Find<QPushButton>("B_StandBy")->isEnabled(), c.standby);
        EXPECT_EQ(Find<QAction>("PM_TrayStandby")->isEnabled(), c.standby);
        EXPECT_EQ(Find<QAction>("PM_TrayStop")->isVisible(), c.trayStop);
        EXPECT_EQ(window->CurrentIconName(), c.icon);
    }
}

TEST_F(MainWindowTest, EventCodesLeaveTheStateAndShowTheJobListUpdate) {
    Open();
    window->UpdateStateDisplay(DVR_ST_UpdatingEpg);
    window->UpdateStateDisplay(DVR_NT_EpgUpdateDone);
    EXPECT_EQ(Panel(0), "Jobliste wird aktualisiert");
    EXPECT_EQ(window->StatusText(), "EPG Update läuft");
    window->UpdateStateDisplay(DVR_NT_RecordingDone);
    EXPECT_EQ(Panel(0), "Jobliste wird aktualisiert");
    EXPECT_FALSE(Find<QPushButton>("B_Stop")->isHidden());
}

TEST_F(MainWindowTest, TimeDisplayCountsDownToTheNextJob) {
    Open();
    AddJob(1, "1", At(21, 5), At(22, 0));
    window->UpdateTimeDisplay();
    EXPECT_EQ(Panel(1), "Zeit bis zur nächsten Aufnahme:   2 Stunden, 5 Minuten");
}

TEST_F(MainWindowTest, StandByShutsDownForABiosJobElseUsesTheSleepType) {
    struct Case {
        const char* firstJobFlags;  ///< none: no jobs
        int sleepType;
        const char* call;
    };
    const Case cases[] = {
        {"c1", 1, "PerformPowerAction 3"},
        {"s1", 1, "PerformPowerAction 1"},
        {nullptr, 0, "PerformPowerAction 0"},
    };
    Open();
    auto* dontShutdown = Find<QCheckBox>("ChkB_DontShutdown");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        while (Jobs().Count() > 0) {
            Jobs().Delete(0);
        }
        if (c.firstJobFlags != nullptr) {
            AddJob(1, c.firstJobFlags, At(20, 0), At(21, 0));
        }
        Dvr().Settings.SleepType = c.sleepType;
        dontShutdown->click();
        ASSERT_TRUE(Dvr().IgnoreShutdownFlag);
        r.calls.calls.clear();

        Find<QPushButton>("B_StandBy")->click();

        EXPECT_EQ(r.calls.calls, (std::vector<std::string>{c.call}));
        EXPECT_FALSE(dontShutdown->isChecked());
        EXPECT_FALSE(Dvr().IgnoreShutdownFlag);
    }
}

TEST_F(MainWindowTest, AJobFromOutsideFlashesTheIconForOneAndAHalfSeconds) {
    Open();
    window->JobsChangedFromOutside();
    EXPECT_EQ(window->CurrentIconName(), "LINO_TVGJOBOK");
    auto* timer = Find<QTimer>("Timer_ResetIcon");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1500);

    window->Timer_ResetIconTimer();
    EXPECT_EQ(window->CurrentIconName(), "LINO_NORMAL");
    EXPECT_FALSE(timer->isActive());
}

TEST_F(MainWindowTest, ErrorPageFollowsTheLogAndDeletesTheSelectedEntry) {
    Open();
    r.env.Log().AddError("Erster Fehler");
    r.env.Log().AddError("Zweiter Fehler");
    QCoreApplication::processEvents();  // the log's notice arrives as a queued call
    auto* errors = Find<QListWidget>("LB_ErrorLog");
    ASSERT_EQ(errors->count(), 2);
    auto* pages = Find<QTabWidget>("PC_Main");
    EXPECT_EQ(pages->tabText(pages->indexOf(Find<QWidget>("TS_ErrorLog"))), "Errors (2)");
    auto* deleteError = Find<QPushButton>("B_DelError");
    EXPECT_FALSE(deleteError->isEnabled());

    errors->setCurrentRow(0);
    ASSERT_TRUE(deleteError->isEnabled());
    deleteError->click();
    QCoreApplication::processEvents();

    ASSERT_EQ(errors->count(), 1);
    EXPECT_NE(errors->item(0)->text().indexOf(QStringLiteral("Zweiter Fehler")), -1);
    EXPECT_EQ(pages->tabText(pages->indexOf(Find<QWidget>("TS_ErrorLog"))), "Errors (1)");
}

TEST_F(MainWindowTest, NewJobFromTheEditorIsAddedSelectedAndSaved) {
    Open();
    QTimer::singleShot(0, window.get(), [this] {
        window->EditJob().findChild<QPushButton*>(QStringLiteral("B_OK"))->click();
    });
    Find<QPushButton>("B_NewJob")->click();

    ASSERT_EQ(Jobs().Count(), 1);
    EXPECT_NEAR(Jobs().Job(0).StopTime - Jobs().Job(0).StartTime(), 10 * kOneMinute, 1e-9);
    EXPECT_EQ(RowSelected(0), true);
    EXPECT_NE(test::ReadBytes(r.env.Dir().File("joblist.lst")), "");
}

TEST_F(MainWindowTest, TheEditorOpensTheJobANewJobCollidedWithWhenTheUserAsks) {
    Open();
    const TDateTime now = Dvr().Now();
    AddJob(2, "1", now + 2 * kOneMinute, now + 60 * kOneMinute, "Tatort");
    r.dialogs.Answer(platform::mrYes);
    QTimer::singleShot(0, window.get(), [this] {
        window->EditJob().findChild<QPushButton*>(QStringLiteral("B_OK"))->click();
    });
    // The second editor runs its own modal loop: looked for on a beat.
    std::vector<std::string> opened;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        TF_EditJob& editor = window->EditJob();
        if (editor.isVisible() && editor.windowTitle() == "Aufnahme-Job bearbeiten") {
            opened.push_back(
                editor.findChild<QLineEdit*>(QStringLiteral("E_JobName"))->text().toStdString());
            editor.reject();
        }
    });
    beat.start(10);
    Find<QPushButton>("B_NewJob")->click();
    beat.stop();

    EXPECT_EQ(opened, std::vector<std::string>{"Tatort"});
    ASSERT_EQ(Jobs().Count(), 1) << "the colliding new job was not added";
    EXPECT_EQ(RowSelected(0), true);
}

TEST_F(MainWindowTest, OwnCommandLineRunsAtCreationAndForwardedOnesAreLetInRightAfterIt) {
    struct Calls {
        std::vector<std::string> commandLines;
        int accepts = 0;
    } seen;
    window = std::make_unique<TF_Main>(
        MainWindowContext{r.power, r.bios, r.env.Log(), r.mainSettings, r.SettingsPath()},
        r.MakeRecorder());
    window->SetCommands({[&seen](std::string_view line) {
                             seen.commandLines.emplace_back(line);
                             return true;
                         },
                         [] { return true; }, [&seen] { ++seen.accepts; }});
    window->CreateEvent();
    EXPECT_EQ(seen.commandLines, std::vector<std::string>{""}) << "empty: the own command line";
    // Not waiting for an activation, which never comes without a window manager.
    EXPECT_EQ(seen.accepts, 1);

    // First run (no lino.ini yet): the window stays up despite -minimize and the settings
    // dialog opens once the activation has been handled.
    window->ActivateEvent();
    window->ActivateEvent();
    EXPECT_EQ(seen.accepts, 1);
    EXPECT_FALSE(window->MinimizedToTray());
    int settingsShown = 0;
    QTimer::singleShot(0, window.get(), [&] {
        settingsShown += window->DvrSetup().isVisible() ? 1 : 0;
        window->DvrSetup().B_AbortClick();
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(settingsShown, 1);
}

TEST_F(MainWindowTest, ACloseDownDropsTheFirstRunsQueuedSettingsDialog) {
    window = std::make_unique<TF_Main>(
        MainWindowContext{r.power, r.bios, r.env.Log(), r.mainSettings, r.SettingsPath()},
        r.MakeRecorder());
    window->CreateEvent();
    window->ActivateEvent();  // no lino.ini: the settings dialog is queued
    window->CloseDown();      // SIGTERM got there first: the recorder is freed
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->findChildren<QDialog*>().empty()) << "a dialog was made after the end";
}

TEST_F(MainWindowTest, MinimizeStartsMinimizedOnceAndWithoutTrayKeepsTheWindow) {
    test::WriteBytes(r.SettingsPath(), "[Settings]\r\nTrayMode=1\r\n");
    Open();
    window->SetCommands({{}, [] { return true; }, {}});
    window->show();
    window->ActivateEvent();
    EXPECT_TRUE(window->MinimizedToTray());
    EXPECT_TRUE(window->isMinimized());
    // The offscreen desktop has no notification area: the window is not hidden away.
    EXPECT_FALSE(window->isHidden());

    window->RestoreFromTray();
    EXPECT_FALSE(window->MinimizedToTray());
    window->ActivateEvent();  // activated again after the restore
    EXPECT_FALSE(window->MinimizedToTray());
}

TEST_F(MainWindowTest, CloseDownStoresTheColumnsBeforeTheRecorderWritesTheJobs) {
    Open();
    AddJob(1, "1", At(20, 0), At(21, 0));
    window->UpdateJobListView();
    ASSERT_EQ(JobRows().rowCount(), 1);
    window->close();
    EXPECT_EQ(JobRows().rowCount(), 0) << "the rows no longer read the freed jobs";
    const std::string ini = test::ReadBytes(r.SettingsPath());
    EXPECT_NE(ini.find("LvJobListColumns=20;"), std::string::npos) << ini;
    EXPECT_NE(ini.find("[DVR_SETUP]"), std::string::npos);
    EXPECT_NE(test::ReadBytes(r.env.Dir().File("joblist.lst")).find(";Film;"), std::string::npos);
}

TEST_F(MainWindowTest, DialogsMadeAfterTheStartSpeakTheActiveLanguage) {
    ForceDirectories(ResolvePath("language"));
    test::WriteBytes(ResolvePath("language/english.lng"),
                     ";English\r\n[F_DvrSetup]\r\nF_DvrSetup.Caption=Basic settings\r\n"
                     "[F_ChannelDefinition]\r\nF_ChannelDefinition.Caption=Channels\r\n"
                     "[F_EditJob]\r\nF_EditJob.CB_Type.Items[1]=weekly\r\n");
    SetLanguageFile("language\\english.lng");
    Open();
    // The type column names the kinds as the editor will, before the editor exists.
    AddJob(3, "2", At(20, 15), At(21, 45));
    window->UpdateJobListView();
    EXPECT_EQ(RowTexts(0)[4], "weekly");
    EXPECT_EQ(window->findChildren<TF_EditJob*>().size(), 0U);
    EXPECT_EQ(window->DvrSetup().windowTitle().toStdString(), "Basic settings");
    EXPECT_EQ(window->ChannelDefinition().windowTitle().toStdString(), "Channels");
    EXPECT_EQ(window->EditJob().findChild<QComboBox*>(QStringLiteral("CB_Type"))->itemText(1),
              QStringLiteral("weekly"));
    EXPECT_EQ(&window->DvrSetup(), &window->DvrSetup()) << "made once";
    EXPECT_EQ(&window->EditJob(), &window->EditJob()) << "made once";
    SetLanguageFile("");
}

TEST_F(MainWindowTest, BiosSetupEntryOpensTheCmosDialogOverTheWindow) {
    std::vector<QWidget*> openedOver;
    MainWindowContext context{r.power, r.bios, r.env.Log(), r.mainSettings, r.SettingsPath()};
    context.openCmosSetup = [&](QWidget& parent) { openedOver.push_back(&parent); };
    window = std::make_unique<TF_Main>(std::move(context), r.MakeRecorder());
    window->CreateEvent();

    QAction* entry = Find<QAction>("MI_BIOSSetup");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_EQ(openedOver, std::vector<QWidget*>{window.get()});
}

}  // namespace
}  // namespace recolino
