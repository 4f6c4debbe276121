#include "shell/dvr_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_dialogs.h"
#include "shell/dvr_log.h"
#include "shell/paths.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using namespace platform;

TEST(DvrDialogTest, ZeroSecondsShowsNothingAndAnswersTheDefaultButton) {
    FakeMessageDialogs dialogs;
    ScopedMessageDialogs attached(dialogs);
    struct Case {
        DialogButton defaultButton;
        ModalResult expected;
    } const cases[] = {
        {mbYes, mrYes},     {mbNo, mrNo},       {mbOK, mrOk},         {mbCancel, mrCancel},
        {mbAbort, mrAbort}, {mbRetry, mrRetry}, {mbIgnore, mrIgnore}, {mbHelp, mrNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultButton);
        EXPECT_EQ(
            ShowDvrDialog("x", DialogKind::Confirmation, mbYes | mbNo, c.defaultButton, 0, true),
            c.expected);
    }
    EXPECT_EQ(DvrError("gleich weg", 0), mrOk);
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST(DvrDialogTest, ShortFormsAskForKindButtonsAndSound) {
    FakeMessageDialogs dialogs;
    ScopedMessageDialogs attached(dialogs);
    struct Case {
        const char* name;
        std::function<ModalResult()> show;
        DialogKind kind;
        DialogButtons buttons;
        bool sound;
    } const cases[] = {
        {"confirm", [] { return DvrConfirm("t", 5); }, DialogKind::Information, mbOK | mbCancel,
         true},
        {"notice", [] { return DvrNotice("t", 5, false); }, DialogKind::Plain, mbOK, false},
        {"error", [] { return DvrError("t", 5, true); }, DialogKind::Error, mbOK, true},
        {"warning", [] { return DvrWarning("t", 5, false); }, DialogKind::Warning, mbOK, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.ClearRequests();
        dialogs.Answer(mrCancel);
        EXPECT_EQ(c.show(), mrCancel);
        ASSERT_EQ(dialogs.Requests().size(), 1u);
        const MessageRequest& request = dialogs.Requests().front();
        EXPECT_EQ(request.text, "t");
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.buttons, c.buttons);
        EXPECT_EQ(request.defaultButton, mbOK);
        EXPECT_EQ(request.seconds, 5);
        EXPECT_EQ(request.sound, c.sound);
    }
}

TEST(DvrDialogTest, WithoutUiTheTextIsLoggedAndTheCountDownAnswers) {
    test::TempDir dir;
    const std::string previousFolder = ProgramFolder();
    SetProgramFolder(dir.Path());
    FakeClock clock(45000.5);
    auto log = std::make_shared<TDvrLog>(clock, "lino.log");
    SetProgramLog(log);
    ASSERT_EQ(AttachedMessageDialogs(), nullptr);

    EXPECT_EQ(ShowDvrDialog("Abbrechen?", DialogKind::Warning, mbYes | mbNo, mbNo, 20, false),
              mrOk);
    EXPECT_EQ(ShowDvrDialog("Warten", DialogKind::Plain, mbYes | mbNo, mbNo, -1, false), mrNo);
    EXPECT_EQ(DvrError("Kaputt", 10), mrOk);

    SetProgramLog(nullptr);
    SetProgramFolder(previousFolder);
    const std::string logged = test::ReadBytes(dir.File("lino.log"));
    EXPECT_NE(logged.find(": Warnung: Abbrechen?\r\n"), std::string::npos) << logged;
    EXPECT_NE(logged.find(": Warten\r\n"), std::string::npos) << logged;
    EXPECT_NE(logged.find(": Fehler: Kaputt\r\n"), std::string::npos) << logged;
}

}  // namespace
}  // namespace recolino
