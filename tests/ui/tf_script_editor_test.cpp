#include "ui/tf_script_editor.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/dvr_job_list.h"
#include "core/fake_job_list_owner.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_message_dialogs.h"
#include "platform/fake/fake_registry.h"
#include "shell/date_time.h"
#include "shell/dvr_dialog.h"
#include "shell/paths.h"
#include "support/temp_dir.h"
#include "ui/qt_test_app.h"

namespace recolino {
namespace {

class TfScriptEditorTest : public ::testing::Test {
  protected:
    TfScriptEditorTest() {
        ForceDirectories(ScriptFolder());
        owner.captureFileMask = "$jobname.avi";
        jobs.AddJob(4, "s1", "Tatort", EncodeDateTime(2026, 12, 14, 21, 45, 0),
                    EncodeDateTime(2026, 12, 14, 20, 15, 0));
        editor.RunFileDialog = [this](QFileDialog& dialog) {
            askedDialogs.push_back(dialog.objectName().toStdString());
            return chosenPath;
        };
    }

    std::string ScriptFolder() const { return dir.File("scripts"); }
    QPlainTextEdit& Memo(const char* name) {
        return *editor.findChild<QPlainTextEdit*>(QString::fromLatin1(name));
    }
    void Click(const char* name) {
        editor.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
    std::string Text(const char* name) { return Memo(name).toPlainText().toStdString(); }

    QApplication& app = test::QtTestApp();
    test::TempDir dir;
    platform::FakeMessageDialogs dialogs;
    ScopedMessageDialogs attached{dialogs};
    platform::FakeKeyboard keyboard;
    platform::FakeRegistry registry;
    test::FakeJobListOwner owner;
    TDvrJobList jobs{&owner, true, ""};
    TF_ScriptEditor editor{{ScriptFolder(), [this]() -> const TDvrJob* { return &jobs.Job(0); },
                            [this](const std::vector<std::string>& lines, const TDvrJob* job) {
                                return SimulateKeyScript(lines, job, keyboard, registry);
                            }}};
    std::string chosenPath;
    std::vector<std::string> askedDialogs;
};

TEST_F(TfScriptEditorTest, SimulationListsActionsForTheFirstJobAndFaultyLines) {
    editor.FormShow("");
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Script Editor - New Script.vks"));
    Memo("M_Script").setPlainText(QStringLiteral("type $CaptureFileName,200\nprss a\npress enter"));
    Click("B_Simulation");
    EXPECT_EQ(Text("M_KeyActions"),
              "typed: Tatort.avi\nwaiting for 200 milliseconds\npressed enter");
    EXPECT_EQ(Text("M_ScriptErrors"), "unknown command \"prss\" in line 1");
    EXPECT_EQ(editor.findChild<QLabel*>(QStringLiteral("L_RightDisplay"))->text(),
              QStringLiteral("Performed Actions:"));
    EXPECT_TRUE(Memo("M_Info").isHidden());
    EXPECT_TRUE(keyboard.Events().empty());

    Click("B_Help");
    EXPECT_TRUE(Memo("M_KeyActions").isHidden());
    EXPECT_FALSE(Memo("M_Info").isHidden());
    EXPECT_EQ(Memo("M_Info").toPlainText().split(QLatin1Char('\n')).size(), 34);
}

TEST_F(TfScriptEditorTest, OkSavesAChangedScriptIntoTheScriptFolderWithoutTrailingBlankLines) {
    const std::string elsewhere = dir.File("Sat.vks");
    test::WriteBytes(elsewhere, "press a\r\n");
    std::string name = "Default Capture Script.vks";
    editor.FormShow(name);
    chosenPath = elsewhere;
    Click("B_Load");
    EXPECT_EQ(askedDialogs, std::vector<std::string>{"OpenDialog"});
    EXPECT_EQ(editor.FileName(), "Sat.vks");
    EXPECT_FALSE(editor.Modified());
    Memo("M_Script").setPlainText(QStringLiteral("press b\n\n  \n"));
    EXPECT_TRUE(editor.Modified());
    Click("B_OK");
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(test::ReadBytes(ScriptFolder() + "/Sat.vks"), "press b\r\n");
    EXPECT_EQ(test::ReadBytes(elsewhere), "press a\r\n") << "the loaded file stays as it was";
}

TEST_F(TfScriptEditorTest, OkWithoutChangesSavesNothing) {
    editor.FormShow("Unchanged.vks");
    Click("B_OK");
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_FALSE(FileExists(ScriptFolder() + "/Unchanged.vks"));
}

TEST_F(TfScriptEditorTest, OkCopiesAnUnchangedScriptLoadedFromElsewhereIntoTheScriptFolder) {
    const std::string elsewhere = dir.File("Sat.vks");
    test::WriteBytes(elsewhere, "press a\r\n");
    editor.FormShow("Tuner.vks");
    chosenPath = elsewhere;
    Click("B_Load");
    Click("B_OK");
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(editor.FileName(), "Sat.vks");
    EXPECT_EQ(test::ReadBytes(ScriptFolder() + "/Sat.vks"), "press a\r\n");

    // Loaded from the script folder itself: nothing to copy, the file stays untouched.
    test::WriteBytes(ScriptFolder() + "/Own.vks", "press b");
    chosenPath = ScriptFolder() + "/Own.vks";
    editor.FormShow("x.vks");
    Click("B_Load");
    Click("B_OK");
    EXPECT_EQ(test::ReadBytes(chosenPath), "press b");
}

TEST_F(TfScriptEditorTest, CancelAsksOnlyWhileChangesAreUnsaved) {
    editor.FormShow("Tuner.vks");
    editor.show();
    Memo("M_Script").setPlainText(QStringLiteral("type $channel"));
    dialogs.Answer(platform::mrNo);
    Click("B_Cancel");
    EXPECT_TRUE(editor.isVisible());
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].text, "Änderungen verwerfen ?");

    chosenPath = ScriptFolder() + "/Tuner2.vks";
    Click("B_SaveAs");
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Script Editor - Tuner2.vks"));
    EXPECT_EQ(test::ReadBytes(chosenPath), "type $channel\r\n");
    Click("B_Cancel");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(dialogs.Requests().size(), 1u) << "no question after save-as";
}

TEST_F(TfScriptEditorTest, ExistingScriptIsShownAndAnUnwritableFolderKeepsTheEditorOpen) {
    test::WriteBytes(ScriptFolder() + "/Tuner.vks", "type $channel,3000\r\n");
    editor.FormShow("Tuner.vks");
    EXPECT_EQ(Text("M_Script"), "type $channel,3000");

    TF_ScriptEditor blocked({dir.File("Tuner.vks/inside"), {}, {}});
    test::WriteBytes(dir.File("Tuner.vks"), "a file, not a folder");
    blocked.FormShow("x.vks");
    blocked.findChild<QPlainTextEdit*>(QStringLiteral("M_Script"))
        ->setPlainText(QStringLiteral("press a"));
    blocked.B_OKClick();
    EXPECT_NE(blocked.result(), QDialog::Accepted);
    EXPECT_TRUE(blocked.Modified());
    ASSERT_FALSE(dialogs.Requests().empty());
    EXPECT_EQ(dialogs.Requests().back().kind, platform::DialogKind::Error);
}

}  // namespace
}  // namespace recolino
