#include "ui/tf_dvr_dialog.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <vector>

#include "shell/dvr_dialog.h"
#include "ui/qt_message_dialogs.h"
#include "ui/qt_test_app.h"

namespace recolino {
namespace {

using namespace platform;

class TfDvrDialogTest : public ::testing::Test {
  protected:
    template <typename T>
    T* Child(const char* name) {
        T* child = dialog_.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QString CountDown() { return Child<QLabel>("L_CountDown")->text(); }

    QApplication& app_ = test::QtTestApp();  // before any widget
    TF_DvrDialog dialog_;
};

TEST_F(TfDvrDialogTest, CountDownClosesWithOkOnTheTickAfterZero) {
    for (int seconds : {1, 3}) {
        SCOPED_TRACE(seconds);
        TF_DvrDialog dialog;
        dialog.Prepare({"Gleich geht's los", DialogKind::Information, mbOK | mbCancel, mbCancel,
                        seconds, false});
        int result = -1;
        QObject::connect(&dialog, &QDialog::finished, [&result](int answer) { result = answer; });
        dialog.open();
        auto* countDown = dialog.findChild<QLabel*>(QStringLiteral("L_CountDown"));
        ASSERT_NE(countDown, nullptr);
        EXPECT_EQ(countDown->text(), QString::number(seconds));
        EXPECT_TRUE(dialog.DelayTimer()->isActive());
        EXPECT_EQ(dialog.DelayTimer()->interval(), 1000);

        for (int tick = 1; tick <= seconds; ++tick) {
            dialog.DelayTimerTimer();
            EXPECT_EQ(countDown->text(), QString::number(seconds - tick));
        }
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(result, -1);

        dialog.DelayTimerTimer();
        EXPECT_EQ(result, mrOk);  // OK even though Cancel is the default button
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.DelayTimer()->isActive());
    }
}

TEST_F(TfDvrDialogTest, CountDownGroupNamesTheDefaultButtonAndStopHaltsIt) {
    dialog_.Prepare({"x", DialogKind::Warning, mbYes | mbNo, mbNo, 20, false});
    dialog_.open();
    auto* group = Child<QGroupBox>("GB_DefaultAction");
    EXPECT_EQ(group->title(), QStringLiteral("Nein in:"));
    EXPECT_FALSE(group->isHidden());

    Child<QPushButton>("B_Stop")->click();
    EXPECT_TRUE(group->isHidden());
    EXPECT_FALSE(dialog_.DelayTimer()->isActive());
    EXPECT_TRUE(dialog_.isVisible());
}

TEST_F(TfDvrDialogTest, NegativeSecondsShowNoCountDown) {
    dialog_.Prepare({"x", DialogKind::Error, mbOK, mbOK, -1, false});
    EXPECT_TRUE(Child<QGroupBox>("GB_DefaultAction")->isHidden());
    EXPECT_FALSE(dialog_.DelayTimer()->isActive());
}

TEST_F(TfDvrDialogTest, ButtonsRunRightToLeftInTheFixedOrder) {
    dialog_.Prepare(
        {"x", DialogKind::Confirmation, mbYes | mbNo | mbCancel | mbHelp, mbNo, -1, false});
    const std::vector<const char*> leftToRight = {"B_Yes", "B_No", "B_Cancel", "B_Help"};
    int previousRight = -1;
    for (const char* name : leftToRight) {
        SCOPED_TRACE(name);
        auto* button = Child<QPushButton>(name);
        EXPECT_FALSE(button->isHidden());
        EXPECT_EQ(button->y(), 0);
        if (previousRight >= 0) {
            EXPECT_EQ(button->x() - previousRight, 8);
        }
        previousRight = button->geometry().right() + 1;
    }
    EXPECT_EQ(previousRight, Child<QPushButton>("B_Help")->parentWidget()->width());
    for (const char* name : {"B_OK", "B_Abort", "B_Retry", "B_Ignore"}) {
        EXPECT_TRUE(Child<QPushButton>(name)->isHidden()) << name;
    }
    EXPECT_TRUE(Child<QPushButton>("B_No")->isDefault());

    dialog_.show();
    EXPECT_EQ(dialog_.focusWidget(), Child<QPushButton>("B_No"));
}

TEST_F(TfDvrDialogTest, AllButtonsNeedTwoRowsAndALoneButtonIsCentred) {
    dialog_.Prepare({"x", DialogKind::Plain, 0xFF, mbOK, -1, false});
    auto* help = Child<QPushButton>("B_Help");
    auto* yes = Child<QPushButton>("B_Yes");
    EXPECT_EQ(help->y(), 0);
    EXPECT_GT(yes->y(), help->y() + help->height());
    EXPECT_EQ(help->parentWidget()->height(), yes->geometry().bottom() + 1);

    dialog_.Prepare({"x", DialogKind::Plain, mbOK, mbOK, -1, false});
    auto* ok = Child<QPushButton>("B_OK");
    const int panelWidth = ok->parentWidget()->width();
    EXPECT_EQ(ok->x(), (panelWidth - ok->width()) / 2);
    EXPECT_EQ(ok->parentWidget()->height(), ok->height());
}

TEST_F(TfDvrDialogTest, TitleAndIconFollowTheKind) {
    struct Case {
        DialogKind kind;
        const char* title;
        bool icon;
    } const cases[] = {
        {DialogKind::Warning, "Recolino - Warnung", true},
        {DialogKind::Error, "Recolino - Fehler", true},
        {DialogKind::Information, "Recolino - Information", true},
        {DialogKind::Confirmation, "Recolino - Bestätigung", true},
        {DialogKind::Plain, "Recolino", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        dialog_.Prepare({"Text", c.kind, mbOK, mbOK, -1, false});
        EXPECT_EQ(dialog_.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(!Child<QLabel>("Img_DlgIcon")->isHidden(), c.icon);
        EXPECT_EQ(Child<QLabel>("L_Message")->text(), QStringLiteral("Text"));
        EXPECT_TRUE(Child<QLabel>("L_Message")->wordWrap());
    }
}

/// Runs ShowDvrDialog on the Qt dialogs while action works on the open dialog.
ModalResult ShowWhile(const MessageRequest& request,
                      const std::function<void(TF_DvrDialog&)>& action,
                      std::function<void()> openHelp = {}) {
    QtMessageDialogs dialogs(std::move(openHelp));
    ScopedMessageDialogs attached(dialogs);
    QTimer::singleShot(0, [&action] {
        auto* open = qobject_cast<TF_DvrDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        action(*open);
    });
    return ShowDvrDialog(request.text, request.kind, request.buttons, request.defaultButton,
                         request.seconds, request.sound);
}

void Click(TF_DvrDialog& open, const char* name) {
    open.findChild<QPushButton*>(QString::fromUtf8(name))->click();
}

TEST_F(TfDvrDialogTest, ShownDialogAnswersWithTheButtonOrTheCountDown) {
    const MessageRequest request{"x", DialogKind::Warning, mbAbort | mbRetry | mbIgnore, mbRetry, 2,
                                 true};
    auto click = [](const char* name) { return [name](TF_DvrDialog& open) { Click(open, name); }; };
    EXPECT_EQ(ShowWhile(request, click("B_Abort")), mrAbort);
    EXPECT_EQ(ShowWhile(request, click("B_Retry")), mrRetry);
    EXPECT_EQ(ShowWhile(request, click("B_Ignore")), mrIgnore);
    EXPECT_EQ(ShowWhile(request, [](TF_DvrDialog& open) { open.reject(); }), mrCancel);
    EXPECT_EQ(ShowWhile(request,
                        [](TF_DvrDialog& open) {
                            for (int tick = 0; tick < 3; ++tick) {
                                open.DelayTimerTimer();
                            }
                        }),
              mrOk);
}

TEST_F(TfDvrDialogTest, HelpOpensTheHelpAndKeepsTheDialogOpen) {
    int helpShown = 0;
    const MessageRequest request{"x", DialogKind::Error, mbOK | mbHelp, mbOK, -1, false};
    auto helpThenOk = [&helpShown](TF_DvrDialog& open) {
        Click(open, "B_Help");
        EXPECT_EQ(helpShown, 1);
        EXPECT_TRUE(open.isVisible());
        Click(open, "B_OK");
    };
    EXPECT_EQ(ShowWhile(request, helpThenOk, [&helpShown] { ++helpShown; }), mrOk);
}

}  // namespace
}  // namespace recolino
