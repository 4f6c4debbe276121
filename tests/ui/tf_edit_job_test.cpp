#include "ui/tf_edit_job.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QTimeEdit>
#include <memory>
#include <string>
#include <vector>

#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "shell/paths.h"
#include "support/temp_dir.h"
#include "ui/broadcast_source.h"
#include "ui/qt_date_time.h"
#include "ui/ui_test_recorder.h"

namespace recolino {
namespace {

using platform::mrCancel;
using platform::mrNo;
using platform::mrOk;
using platform::mrYes;
using test::At;

/// A guide with fixed broadcasts for every channel and day asked for.
class FakeGuide : public BroadcastSource {
  public:
    std::vector<Broadcast> BroadcastsOf(const std::string& channelName, TDateTime) override {
        asked.push_back(channelName);
        return broadcasts;
    }
    std::vector<Broadcast> broadcasts;
    std::vector<std::string> asked;
};

class EditJobTest : public ::testing::Test {
  protected:
    EditJobTest() {
        dvr->Channels.SetChannel(1, "ARD");
        dvr->Channels.SetChannel(2, "ZDF");
    }

    template <class T>
    T* Find(const char* name) {
        T* found = editor->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QCheckBox* Box(const char* name) { return Find<QCheckBox>(name); }
    std::string Text(const char* comboName) {
        return Find<QComboBox>(comboName)->currentText().toStdString();
    }
    TDateTime Start() {
        return FromQDate(Find<QDateEdit>("DTP_StartDate")->date()) +
               FromQTime(Find<QTimeEdit>("DTP_StartTime")->time());
    }
    TDateTime Stop() {
        return FromQDate(Find<QDateEdit>("DTP_EndDate")->date()) +
               FromQTime(Find<QTimeEdit>("DTP_EndTime")->time());
    }
    /// Types a start (the stop follows the duration), then the stop.
    void EnterTimes(TDateTime start, TDateTime stop) {
        Find<QDateEdit>("DTP_StartDate")->setDate(ToQDate(start));
        Find<QTimeEdit>("DTP_StartTime")->setTime(ToQTime(start));
        Find<QDateEdit>("DTP_EndDate")->setDate(ToQDate(stop));
        Find<QTimeEdit>("DTP_EndTime")->setTime(ToQTime(stop));
    }
    bool PressOk() {
        Find<QPushButton>("B_OK")->click();
        return editor->result() == QDialog::Accepted;
    }
    TDvrJob& ListedJob(int channel, const char* flags, TDateTime start, TDateTime stop,
                       const char* name) {
        const int index = dvr->JobList().AddJob(channel, flags, name, stop, start);
        EXPECT_GE(index, 0);
        return dvr->JobList().Job(index);
    }

    test::UiTestRecorder r;
    std::unique_ptr<TDVR> dvr = r.MakeRecorder();
    int taskSetUps = 0;
    bool taskSetUpSucceeds = false;  ///< what the user does in the account dialog
    int cmosDialogs = 0;
    std::string cmosDialogSelects;  ///< the profile the user selects in the CMOS dialog
    QWidget parentWindow;           ///< freed after the editor, which it may become the parent of
    std::unique_ptr<TF_EditJob> editor = std::make_unique<TF_EditJob>(
        EditJobContext{*dvr, r.mainSettings,
                       CmosProfileChoiceOf(r.bios,
                                           [this] {
                                               ++cmosDialogs;
                                               if (!cmosDialogSelects.empty()) {
                                                   r.bios.profiles.SelectedName = cmosDialogSelects;
                                               }
                                           }),
                       [this] {
                           ++taskSetUps;
                           r.mainSettings.UseTaskScheduler = taskSetUpSucceeds;
                       }});
    TDvrJob job;  ///< a new, free-standing job
};

TEST_F(EditJobTest, NewJobIsProposedForTenMinutesFromNowWithTheDefaultFlags) {
    dvr->JobList().DefaultFlags = "cs";
    editor->Prepare(job, false);

    EXPECT_EQ(editor->windowTitle().toStdString(), "Neuer Aufnahme-Job");
    EXPECT_DOUBLE_EQ(Start(), At(19, 0));
    EXPECT_NEAR(Stop(), At(19, 10), 1e-9);
    EXPECT_EQ(Text("CB_DurHours"), "0");
    EXPECT_EQ(Text("CB_DurMinutes"), "10");
    EXPECT_EQ(Text("CB_Type"), "einmalig");
    EXPECT_EQ(Text("CB_Channel"), "ARD");
    EXPECT_EQ(Text("CB_CaptureScript"), "Default Script");
    EXPECT_TRUE(Box("ChkB_BIOS")->isChecked());
    EXPECT_TRUE(Box("ChkB_ShutdownAfterFinish")->isChecked());
    EXPECT_FALSE(Box("ChkB_Reactivate")->isChecked());
    EXPECT_FALSE(Box("ChkB_Restart")->isEnabled());
    EXPECT_FALSE(Box("ChkB_EpgUpdateOnly")->isEnabled()) << "no guide";
    EXPECT_TRUE(Find<QGroupBox>("GB_EPG")->isHidden());

    ASSERT_TRUE(PressOk());
    EXPECT_EQ(job.Flags(), "cs1");
    EXPECT_EQ(job.Channel, 1);
    EXPECT_DOUBLE_EQ(job.StartTime(), At(19, 0));
    EXPECT_EQ(job.CaptureScript, "");
}

TEST_F(EditJobTest, OkChecksTimesInOrderAndAsksAboutUnusualOnes) {
    struct Case {
        const char* what;
        TDateTime start;
        TDateTime stop;
        std::vector<platform::ModalResult> answers;
        bool accepted;
        const char* message;  ///< the one dialog shown, or none
    };
    const TDateTime soon = At(19, 1);
    const Case cases[] = {
        {"stop before start", soon, soon - kOneMinute, {}, false, "Endzeit liegt VOR Startzeit!"},
        {"stop in the past",
         At(17, 0),
         At(18, 0),
         {},
         false,
         "Aufnahme liegt in der Vergangenheit !"},
        {"9 seconds", soon, soon + 9 * kOneSecond, {}, false, "Aufnahmedauer ist zu kurz !"},
        {"10 seconds", soon, soon + 10 * kOneSecond, {}, true, nullptr},
        {"4 hours", soon, soon + 4 * kOneHour, {}, true, nullptr},
        {"4 hours 1 minute, no",
         soon,
         soon + 4 * kOneHour + kOneMinute,
         {mrNo},
         false,
         "Aufnahmedauer ist ungewöhnlich lang (über 4 Stunden) !\r\n\r\nSind Sie sicher ?"},
        {"4 hours 1 minute, yes",
         soon,
         soon + 4 * kOneHour + kOneMinute,
         {mrYes},
         true,
         "Aufnahmedauer ist ungewöhnlich lang (über 4 Stunden) !\r\n\r\nSind Sie sicher ?"},
        {"in 15 days",
         At(20, 0, 0, 29),
         At(21, 0, 0, 29),
         {mrNo},
         false,
         "Aufnahme beginnt erst in über 2 Wochen !\r\n\r\nSind Sie sicher ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.dialogs.ClearRequests();
        for (platform::ModalResult answer : c.answers) {
            r.dialogs.Answer(answer);
        }
        TDvrJob fresh;
        editor->Prepare(fresh, false);
        EnterTimes(c.start, c.stop);

        EXPECT_EQ(PressOk(), c.accepted);
        editor->Finish();

        ASSERT_EQ(r.dialogs.Requests().size(), c.message != nullptr ? 1u : 0u);
        if (c.message != nullptr) {
            EXPECT_EQ(r.dialogs.Requests()[0].text, c.message);
        }
        EXPECT_EQ(fresh.StopTime != 0, c.accepted) << "a refused job stays untouched";
    }
}

TEST_F(EditJobTest, CollisionWithARecordingIsRefusedButAGuideUpdateMakesWay) {
    const TDvrJob& other = ListedJob(2, "1", At(20, 0), At(21, 0), "Tatort");
    editor->Prepare(job, false);
    EnterTimes(At(20, 30), At(21, 30));
    EXPECT_FALSE(PressOk());
    ASSERT_EQ(r.dialogs.Requests().size(), 1u);
    EXPECT_EQ(r.dialogs.Requests()[0].text,
              "Aufnahme kollidiert mit: Tatort\r\n" + other.DisplayText() +
                  "\r\n\r\nDen kollidierenden Job \"Tatort\" öffnen?");
    editor->Finish();

    // A guide update entered over the recording is taken; it gives way when it is added.
    FakeGuide guide;
    editor->SetBroadcastSource(&guide);
    r.dialogs.ClearRequests();
    editor->Prepare(job, false);
    Box("ChkB_EpgUpdateOnly")->click();
    EnterTimes(At(20, 30), At(21, 30));
    EXPECT_TRUE(PressOk());
    EXPECT_TRUE(r.dialogs.Requests().empty());
    editor->Finish();

    dvr->JobList().Delete(0);
    ListedJob(2, "u1", At(20, 0), At(21, 0), "EPG Update");
    TDvrJob recording;
    editor->Prepare(recording, false);
    EnterTimes(At(20, 30), At(21, 30));
    EXPECT_TRUE(PressOk());
}

TEST_F(EditJobTest, ACollisionNamesEveryJobInTheWayAndOffersToOpenTheFirst) {
    const TDvrJob& first = ListedJob(2, "1", At(20, 0), At(21, 0), "Tatort");
    const TDvrJob& second = ListedJob(2, "1c", At(21, 5), At(22, 0), "Krimi");
    ListedJob(2, "1", At(23, 0), At(23, 30), "Später");  // not in the way
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "opened" : "declined");
        r.dialogs.ClearRequests();
        r.dialogs.Answer(open ? platform::mrYes : platform::mrNo);
        editor->Prepare(job, false);
        EnterTimes(At(20, 30), At(21, 30));
        EXPECT_FALSE(PressOk());
        ASSERT_EQ(r.dialogs.Requests().size(), 1u);
        EXPECT_EQ(r.dialogs.Requests()[0].kind, platform::DialogKind::Confirmation);
        EXPECT_EQ(r.dialogs.Requests()[0].text,
                  "Aufnahme kollidiert mit:\r\n- Tatort\r\n" + first.DisplayText() +
                      "\r\n- Krimi\r\n" + second.DisplayText() +
                      "\r\n\r\nDen kollidierenden Job \"Tatort\" öffnen?");
        EXPECT_EQ(editor->JobToOpen(), open ? &first : nullptr);
        EXPECT_EQ(job.StopTime, 0) << "the refused job stays unwritten";
        editor->Finish();
    }
}

TEST_F(EditJobTest, ExistingJobIsShownAndWrittenBack) {
    ForceDirectories(r.env.Dir().File("scripts"));
    test::WriteBytes(r.env.Dir().File("scripts/Mein Script.vks"), "");
    TDvrJob& listed = ListedJob(2, "rbs2", At(20, 0), At(21, 30), "Woche");
    listed.CaptureScript = "mein script.vks";
    editor->Prepare(listed, true);

    EXPECT_EQ(editor->windowTitle().toStdString(), "Aufnahme-Job bearbeiten");
    EXPECT_EQ(Text("CB_Channel"), "ZDF");
    EXPECT_EQ(Text("CB_Type"), "wöchentlich");
    EXPECT_EQ(Text("CB_DurHours"), "1");
    EXPECT_EQ(Text("CB_DurMinutes"), "30");
    EXPECT_EQ(Text("CB_CaptureScript"), "Mein Script.vks");
    EXPECT_TRUE(Box("ChkB_Reactivate")->isChecked());
    EXPECT_TRUE(Box("ChkB_Restart")->isChecked());
    EXPECT_TRUE(Box("ChkB_ShutdownAfterFinish")->isChecked());
    EXPECT_FALSE(Box("ChkB_BIOS")->isChecked());

    Find<QLineEdit>("E_JobName")->setText(QStringLiteral("Serie"));
    Find<QComboBox>("CB_StartEarlier")->setEditText(QStringLiteral("8"));
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(listed.JobName, "Serie");
    EXPECT_EQ(listed.Flags(), "rbs2");
    EXPECT_EQ(listed.Channel, 2);
    EXPECT_EQ(listed.CaptureScript, "Mein Script.vks");
    EXPECT_EQ(dvr->Settings.StartEarlier, 8);
}

TEST_F(EditJobTest, MinutesAboveAnHourCarryOnLeavingTheBoxAndBadTextBecomesZero) {
    editor->Prepare(job, false);
    auto* minutes = Find<QComboBox>("CB_DurMinutes");
    minutes->setEditText(QStringLiteral("95"));
    EXPECT_NEAR(Stop(), At(20, 35), 1e-9) << "the stop follows at once";

    QFocusEvent leave(QEvent::FocusOut);
    QCoreApplication::sendEvent(minutes, &leave);
    EXPECT_EQ(Text("CB_DurHours"), "1");
    EXPECT_EQ(Text("CB_DurMinutes"), "35");
    EXPECT_NEAR(Stop(), At(20, 35), 1e-9);

    for (const char* bad : {"-5", "abc"}) {
        SCOPED_TRACE(bad);
        minutes->setEditText(QString::fromLatin1(bad));
        EXPECT_EQ(Text("CB_DurMinutes"), "0");
        EXPECT_NEAR(Stop(), At(20, 0), 1e-9);
    }
}

TEST_F(EditJobTest, NumberBoxesKeepATypedNumberWithoutCompletingIt) {
    struct Case {
        const char* box;
        char typed;
        const char* item;  ///< the first item beginning with the typed digit
    };
    const Case cases[] = {{"CB_DurMinutes", '2', "20"}, {"CB_StartEarlier", '1', "10"}};
    editor->Prepare(job, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* line = Find<QComboBox>(c.box)->lineEdit();
        ASSERT_NE(Find<QComboBox>(c.box)->findText(QString::fromLatin1(c.item)), -1);
        // The completion works only in a line that has the keyboard focus.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(line, &focus);
        line->selectAll();  // typing replaces the whole text
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c.typed - '0'), Qt::NoModifier,
                        QString(QChar::fromLatin1(c.typed)));
        QCoreApplication::sendEvent(line, &press);
        EXPECT_EQ(Text(c.box), std::string(1, c.typed));
    }
    EXPECT_NEAR(Stop(), At(19, 2), 1e-9) << "two minutes, not twenty";
}

TEST_F(EditJobTest, HidingAndShowingTheGuidePanelKeepsTheDialogCentred) {
    FakeGuide guide;
    editor->SetBroadcastSource(&guide);
    parentWindow.setGeometry(50, 40, 1200, 900);
    parentWindow.show();
    for (const bool withParent : {false, true}) {
        SCOPED_TRACE(withParent ? "over its parent" : "on its screen");
        if (withParent)
            editor->setParent(&parentWindow, editor->windowFlags());
        const QPoint centre = withParent ? parentWindow.frameGeometry().center()
                                         : editor->screen()->availableGeometry().center();
        editor->Prepare(job, false);
        editor->show();
        const int wide = editor->width();

        Box("ChkB_EpgUpdateOnly")->click();
        ASSERT_LT(editor->width(), wide) << "the dialog shrinks to the job settings";
        EXPECT_LE((editor->frameGeometry().center() - centre).manhattanLength(), 2);

        Box("ChkB_EpgUpdateOnly")->click();
        EXPECT_EQ(editor->width(), wide);
        EXPECT_LE((editor->frameGeometry().center() - centre).manhattanLength(), 2);
        editor->hide();
        editor->Finish();
    }
}

TEST_F(EditJobTest, DoubleClickOnTheStartTimeTakesTheNextWholeMinute) {
    r.clock.Set(At(19, 0, 30));
    QWidget* time = Find<QTimeEdit>("DTP_StartTime")->findChild<QLineEdit*>();
    // An own mouse: Qt's primary one would outlive the test program's application object.
    const QPointingDevice mouse;
    // Two plain presses, and a press followed by the double-click event that replaces the
    // second press at ordinary speed.
    for (const QEvent::Type second : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        SCOPED_TRACE(second);
        editor->Prepare(job, false);
        ASSERT_NEAR(Start(), At(19, 0, 30), 1e-9);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, second}) {
            QMouseEvent click(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier, &mouse);
            QCoreApplication::sendEvent(time, &click);
        }
        EXPECT_NEAR(Start(), At(19, 1), 1e-9);
        EXPECT_NEAR(Stop(), At(19, 11), 1e-9);
    }
}

TEST_F(EditJobTest, ReactivationTicksRestartAndShutdownAndUntickingRestartWarns) {
    r.mainSettings.UseTaskScheduler = true;
    editor->Prepare(job, false);
    Box("ChkB_Reactivate")->click();
    EXPECT_TRUE(Box("ChkB_Restart")->isChecked());
    EXPECT_TRUE(Box("ChkB_Restart")->isEnabled());
    EXPECT_TRUE(Box("ChkB_ShutdownAfterFinish")->isChecked());

    r.dialogs.Answer(mrCancel);
    Box("ChkB_Restart")->click();
    ASSERT_EQ(r.dialogs.Requests().size(), 1u);
    EXPECT_NE(r.dialogs.Requests()[0].text.find("DRINGEND empfohlen"), std::string::npos);
    EXPECT_TRUE(Box("ChkB_Restart")->isChecked()) << "Cancel ticks it again";

    r.dialogs.Answer(mrOk);
    Box("ChkB_Restart")->click();
    EXPECT_FALSE(Box("ChkB_Restart")->isChecked());
}

TEST_F(EditJobTest, ReactivationAndBiosAlarmNeedTheirSetUp) {
    r.mainSettings.UseTaskScheduler = false;
    editor->Prepare(job, false);
    Box("ChkB_Reactivate")->click();
    EXPECT_EQ(taskSetUps, 1) << "the account dialog opens";
    EXPECT_FALSE(Box("ChkB_Reactivate")->isChecked());
    EXPECT_FALSE(Box("ChkB_Restart")->isEnabled());
    taskSetUpSucceeds = true;
    Box("ChkB_Reactivate")->click();
    EXPECT_EQ(taskSetUps, 2);
    EXPECT_TRUE(Box("ChkB_Reactivate")->isChecked());
    EXPECT_TRUE(Box("ChkB_Restart")->isEnabled());

    Box("ChkB_BIOS")->click();
    EXPECT_FALSE(Box("ChkB_BIOS")->isChecked()) << "no CMOS profile chosen";
    r.bios.profiles.SelectedName = "Award";
    Box("ChkB_BIOS")->click();
    EXPECT_TRUE(Box("ChkB_BIOS")->isChecked());
}

TEST_F(EditJobTest, TickedBiosAlarmWithoutCmosProfileOpensTheCmosDialog) {
    struct Case {
        const char* name;
        const char* profile;  ///< selected before the tick
        const char* selectedInDialog;
        int dialogs;
        bool ticked;
    };
    const Case cases[] = {
        {"a profile is selected", "Award", "", 0, true},
        {"none, the dialog is left without one", "", "", 1, false},
        {"none, the dialog selects one", "", "Phoenix", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.bios.profiles.SelectedName = c.profile;
        cmosDialogSelects = c.selectedInDialog;
        cmosDialogs = 0;
        editor->Prepare(job, false);
        Box("ChkB_BIOS")->setChecked(false);
        Box("ChkB_BIOS")->click();
        EXPECT_EQ(cmosDialogs, c.dialogs);
        EXPECT_EQ(Box("ChkB_BIOS")->isChecked(), c.ticked);
        if (c.ticked) {
            Box("ChkB_BIOS")->click();
            EXPECT_EQ(cmosDialogs, c.dialogs) << "unticking asks for nothing";
        }
        editor->Finish();
    }

    // Only the user's tick opens the dialog: not a job that has the flag already.
    r.bios.profiles.SelectedName.clear();
    cmosDialogs = 0;
    TDvrJob& listed = ListedJob(1, "cs", At(20, 0), At(21, 0), "Tatort");
    editor->Prepare(listed, true);
    EXPECT_TRUE(Box("ChkB_BIOS")->isChecked());
    EXPECT_EQ(cmosDialogs, 0);
    editor->Finish();
}

TEST_F(EditJobTest, SecondarySystemNeedsTwoDifferentSystemsAndARestart) {
    struct Case {
        const char* primary;
        const char* secondary;
        bool enabled;
    };
    const Case cases[] = {
        {"Windows XP", "WINDOWS xp", false},
        {"", "Linux", false},
        {"Windows XP", "Linux", true},
    };
    r.mainSettings.UseTaskScheduler = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.primary) + " / " + c.secondary);
        dvr->Settings.PrimaryOS = c.primary;
        dvr->Settings.SecondaryOS = c.secondary;
        TDvrJob fresh;
        editor->Prepare(fresh, false);
        EXPECT_FALSE(Box("ChkB_RebootSecondary")->isEnabled()) << "no restart yet";
        Box("ChkB_Reactivate")->click();  // ticks the restart
        EXPECT_EQ(Box("ChkB_RebootSecondary")->isEnabled(), c.enabled);
        editor->Finish();
    }
    Box("ChkB_RebootSecondary")->click();
    r.dialogs.Answer(mrOk);
    Box("ChkB_Restart")->click();
    EXPECT_FALSE(Box("ChkB_RebootSecondary")->isEnabled());
    EXPECT_FALSE(Box("ChkB_RebootSecondary")->isChecked());
}

TEST_F(EditJobTest, GuideUpdateJobHasNoChannelOrScriptAndItsOwnName) {
    FakeGuide guide;
    editor->SetBroadcastSource(&guide);
    editor->Prepare(job, false);
    EXPECT_FALSE(Find<QGroupBox>("GB_EPG")->isHidden());
    Box("ChkB_EpgUpdateOnly")->click();

    EXPECT_FALSE(Find<QComboBox>("CB_Channel")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>("CB_CaptureScript")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("B_ScriptEditor")->isEnabled());
    EXPECT_TRUE(Find<QGroupBox>("GB_EPG")->isHidden());
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(job.JobName, "EPG Update");
    EXPECT_EQ(job.Flags(), "u1");
    EXPECT_EQ(job.Channel, -1);
}

TEST_F(EditJobTest, ABroadcastIsTakenOverWithTheMarginsAndACutOffEndIsOfferedToFix) {
    FakeGuide guide;
    guide.broadcasts = {{At(20, 15), At(21, 45), "Tatort", ""},
                        {At(21, 45), At(22, 15), "Tagesthemen", "Nachrichten"}};
    dvr->Settings.StartEarlier = 5;
    dvr->Settings.StopLater = 10;
    editor->SetBroadcastSource(&guide);
    editor->Prepare(job, false);

    // A new job follows the first broadcast from now on the chosen channel.
    EXPECT_EQ(guide.asked, std::vector<std::string>{"ARD"});
    EXPECT_NEAR(Start(), At(20, 10), 1e-9);
    EXPECT_NEAR(Stop(), At(21, 55), 1e-9);
    EXPECT_EQ(Find<QLineEdit>("E_JobName")->text().toStdString(), "Tatort");
    EXPECT_EQ(Text("CB_DurHours"), "1");
    EXPECT_EQ(Text("CB_DurMinutes"), "45");

    // The user cuts the end; OK offers the broadcast's end plus the stop-later margin.
    Find<QTimeEdit>("DTP_EndTime")->setTime(QTime(21, 30));
    EXPECT_FALSE(editor->FollowsNow());
    r.dialogs.Answer(mrYes);
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(r.dialogs.Requests().back().kind, platform::DialogKind::Warning);
    EXPECT_NEAR(job.StopTime, At(21, 55), 1e-9);
    EXPECT_EQ(job.JobName, "Tatort");
}

TEST_F(EditJobTest, AJobTheRecorderMovesClosesTheEditorWithoutWriting) {
    TDvrJob& first = ListedJob(1, "1", At(20, 0), At(21, 0), "Erster");
    TDvrJob& second = ListedJob(1, "1", At(21, 30), At(22, 0), "Zweiter");
    editor->Prepare(first, true);
    first.OnInvalidate();
    EXPECT_EQ(editor->result(), platform::mrAbort);
    editor->Finish();

    // The callback left on the moved job must not touch a later edit.
    editor->Prepare(second, true);
    first.OnInvalidate();
    EXPECT_EQ(editor->result(), 0);
    editor->Finish();
}

TEST_F(EditJobTest, AJobFreedWhileAQuestionIsOpenIsNotWritten) {
    ListedJob(1, "1", At(20, 0), At(21, 0), "Lang");
    editor->Prepare(dvr->JobList().Job(0), true);
    Find<QComboBox>("CB_DurHours")->setEditText(QStringLiteral("5"));
    r.dialogs.OnShow([this](const platform::MessageRequest&) { dvr->JobList().Delete(0); });
    r.dialogs.Answer(mrYes);

    EXPECT_FALSE(PressOk());
    EXPECT_EQ(editor->result(), platform::mrAbort);
    EXPECT_EQ(dvr->JobList().Count(), 0);
}

TEST_F(EditJobTest, ChannelDialogAndScriptEditorRefillTheirBoxes) {
    ListedJob(2, "1", At(20, 0), At(21, 0), "Krimi");
    editor->Prepare(dvr->JobList().Job(0), true);
    ASSERT_TRUE(Find<QPushButton>("B_ChannelDefinition")->isEnabled());
    editor->DefineChannels = [this] {
        dvr->Channels.SetChannel(2, "ZDFneo");
        return true;
    };
    Find<QPushButton>("B_ChannelDefinition")->click();
    EXPECT_EQ(Text("CB_Channel"), "ZDFneo") << "the chosen channel stays chosen";

    std::vector<std::string> opened;
    editor->EditScript = [this, &opened](std::string& name) {
        opened.push_back(name);
        ForceDirectories(ResolvePath("scripts"));
        test::WriteBytes(ResolvePath("scripts/Sat.vks"), "press a\r\n");
        name = "Sat.vks";
        return true;
    };
    Find<QPushButton>("B_ScriptEditor")->click();
    EXPECT_EQ(opened, std::vector<std::string>{"Default Capture Script.vks"});
    EXPECT_EQ(Text("CB_CaptureScript"), "Sat.vks");
    editor->Finish();
}

}  // namespace
}  // namespace recolino
