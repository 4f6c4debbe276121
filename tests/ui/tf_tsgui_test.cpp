#include "ui/tf_tsgui.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/fake_job_list_owner.h"
#include "core/recorder_settings.h"
#include "shell/main_settings.h"
#include "support/shipped_english.h"
#include "ui/form_translation.h"
#include "ui/qt_test_app.h"

namespace recolino {
namespace {

/// Notes the task name the recorder sees when it sets up the next wake-up.
class RecordingOwner : public test::FakeJobListOwner {
  public:
    explicit RecordingOwner(const RecorderSettings& settings) : settings_(settings) {}
    void SetUpNextWakeUp() override {
        calls.push_back("SetUpNextWakeUp " + settings_.ReactivationTaskName);
    }

  private:
    const RecorderSettings& settings_;
};

class TfTsGuiTest : public ::testing::Test {
  protected:
    TfTsGuiTest() {
        settings.ReactivationTaskName = "LINO_Reaktivierung";
        settings.DVR_UserName = "lino";
        settings.DVR_Password = "geheim";
        dialog.FormShow();
    }

    template <typename T>
    T* Child(const char* name) {
        T* child = dialog.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QApplication& app = test::QtTestApp();  // before any widget
    RecorderSettings settings;
    MainSettings mainSettings;
    RecordingOwner owner{settings};
    int saves = 0;
    TF_TSGUI dialog{{settings, mainSettings, owner, [this] { ++saves; }}};
};

TEST_F(TfTsGuiTest, ShowsTheSettingsAndEnablesFieldsOnlyWhileAllowed) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Task-Planer Einstellungen"));
    EXPECT_EQ(Child<QLineEdit>("E_TaskName")->text(), QStringLiteral("LINO_Reaktivierung"));
    ASSERT_EQ(Child<QComboBox>("CB_SleepType")->count(), 2);
    EXPECT_EQ(Child<QComboBox>("CB_SleepType")->itemText(0), QStringLiteral("Ruhezustand"));

    auto* enable = Child<QCheckBox>("ChkB_TSEnable");
    EXPECT_FALSE(enable->isChecked());
    const char* controlled[] = {"E_TaskName", "L_TaskName", "L_SleepType", "CB_SleepType"};
    for (const char* name : controlled) {
        EXPECT_FALSE(Child<QWidget>(name)->isEnabled()) << name;
    }
    enable->click();
    for (const char* name : controlled) {
        EXPECT_TRUE(Child<QWidget>(name)->isEnabled()) << name;
    }
}

TEST_F(TfTsGuiTest, ExplainsTheWakeUpAndAsksForNoAccount) {
    for (const char* name : {"E_Login", "E_Password", "L_Login", "L_Password"}) {
        EXPECT_EQ(dialog.findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;
    }
    const QString info = Child<QPlainTextEdit>("M_Info")->toPlainText();
    for (const char* part : {"systemd-Timer", "~/.config/systemd/user", "-reactivation",
                             "/sys/class/rtc/rtc0/wakealarm", "recolino-helper"}) {
        EXPECT_TRUE(info.contains(QString::fromUtf8(part))) << part;
    }
    EXPECT_FALSE(info.contains(QStringLiteral("verschlüsselt")));
}

TEST_F(TfTsGuiTest, TheShippedEnglishCoversEveryText) {
    const QString germanInfo = Child<QPlainTextEdit>("M_Info")->toPlainText();
    test::ShippedEnglish english;
    TranslateForm(dialog);

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Task Scheduler settings"));
    EXPECT_EQ(Child<QCheckBox>("ChkB_TSEnable")->text(),
              QStringLiteral("Allow the Task Scheduler"));
    EXPECT_EQ(Child<QComboBox>("CB_SleepType")->itemText(0), QStringLiteral("Hibernate"));
    const QString info = Child<QPlainTextEdit>("M_Info")->toPlainText();
    EXPECT_EQ(info.count(QLatin1Char('\n')), germanInfo.count(QLatin1Char('\n')));
    EXPECT_TRUE(info.contains(QStringLiteral("No user account or password")));
    EXPECT_FALSE(info.contains(QStringLiteral("Benutzer")));
}

TEST_F(TfTsGuiTest, SleepTypeAboveOneShowsAsHibernate) {
    struct Case {
        int stored;
        int shown;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{7, 0}}) {
        SCOPED_TRACE(c.stored);
        settings.SleepType = c.stored;
        dialog.FormShow();
        EXPECT_EQ(Child<QComboBox>("CB_SleepType")->currentIndex(), c.shown);
    }
}

TEST_F(TfTsGuiTest, RenamingReplacesAnExistingTaskAtOnce) {
    struct Case {
        const char* name;
        const char* newName;
        bool taskExists;
        const char* storedName;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"old task exists",
         "Aufnahme wecken",
         true,
         "Aufnahme wecken",
         {"DeleteTask", "SetUpNextWakeUp Aufnahme wecken"}},
        {"no old task", "Aufnahme wecken", false, "Aufnahme wecken", {}},
        {"same name in other case", "lino_reaktivierung", true, "LINO_Reaktivierung", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.ReactivationTaskName = "LINO_Reaktivierung";
        owner.taskExists = c.taskExists;
        owner.calls.clear();
        dialog.FormShow();
        Child<QLineEdit>("E_TaskName")->setText(QString::fromUtf8(c.newName));

        Child<QPushButton>("B_OK")->click();

        EXPECT_EQ(settings.ReactivationTaskName, c.storedName);
        EXPECT_EQ(owner.calls, c.calls);
    }
}

TEST_F(TfTsGuiTest, OkStoresEverythingAndKeepsTheStoredAccount) {
    Child<QCheckBox>("ChkB_TSEnable")->click();
    Child<QComboBox>("CB_SleepType")->setCurrentIndex(1);

    Child<QPushButton>("B_OK")->click();

    // The account read from the settings file is written back as it was.
    EXPECT_EQ(settings.DVR_UserName, "lino");
    EXPECT_EQ(settings.DVR_Password, "geheim");
    EXPECT_EQ(settings.SleepType, 1);
    EXPECT_TRUE(mainSettings.UseTaskScheduler);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(TfTsGuiTest, AbortChangesNothing) {
    Child<QLineEdit>("E_TaskName")->setText(QStringLiteral("Anders"));
    Child<QPushButton>("B_Abort")->click();

    EXPECT_EQ(settings.ReactivationTaskName, "LINO_Reaktivierung");
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace recolino
