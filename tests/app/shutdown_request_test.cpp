#include "app/shutdown_request.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/message_dialogs.h"
#include "ui/qt_test_app.h"
#include "ui/tf_dvr_dialog.h"

namespace recolino {
namespace {

TEST(ShutDownRequestTest, ClosesAModalDialogAndClosesDownOnceBackInTheMainLoop) {
    test::QtTestApp();
    // As in the program, which quits only when its main window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    bool dialogRunning = false;
    int dialogResult = -1;
    int closeDowns = 0;
    bool closedDownInsideDialog = false;
    ShutDownRequest shutDown([&] {
        ++closeDowns;
        closedDownInsideDialog = dialogRunning;
    });

    QTimer::singleShot(0, [&] {
        // A count-down dialog is open when SIGTERM arrives, twice.
        TF_DvrDialog dialog;
        QTimer::singleShot(0, [&] {
            shutDown.Request();
            shutDown.Request();
        });
        dialogRunning = true;
        dialogResult = dialog.exec();
        dialogRunning = false;
    });
    // Should the request never end the loop, the test still ends (and fails below).
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(shutDown.Requested());
    EXPECT_EQ(dialogResult, platform::mrNone);  // not Cancel: the job must stay
    EXPECT_EQ(closeDowns, 1);
    EXPECT_FALSE(closedDownInsideDialog);
}

}  // namespace
}  // namespace recolino
