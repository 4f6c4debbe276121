#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "shell/paths.h"
#include "support/temp_dir.h"
#include "ui/tf_dvr_setup.h"
#include "ui/ui_test_recorder.h"

namespace recolino {
namespace {

class DvrSetupCaptureKindTest : public ::testing::Test {
  protected:
    template <typename T>
    T& Get(const char* name) {
        T* child = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    int CurrentPage() { return Get<QTabWidget>("PC_Setup").currentIndex(); }

    test::UiTestRecorder r;
    std::unique_ptr<TDVR> dvr = r.MakeRecorder();
    std::unique_ptr<TF_DVRSetup> dialog =
        std::make_unique<TF_DVRSetup>(*dvr, r.mainSettings, r.env.Log(), SetupHooks{});
};

TEST_F(DvrSetupCaptureKindTest, KindsAndCommandsAreShownAndTakenOver) {
    dvr->Settings.CaptureKind = "Command";
    dvr->Settings.CaptureCommand = "ffmpeg -i $StreamAddress -c copy $CaptureFileName";
    // Programs named before: the window kind's take-over needs them.
    dvr->Settings.CaptureSoftware = "recolino-ffmpeg-capture";
    dvr->Settings.TunerSoftware = "tvtime";
    dialog->FormShow();
    EXPECT_EQ(Get<QComboBox>("CB_CaptureKind").currentText(), "Befehlszeile");
    EXPECT_EQ(Get<QComboBox>("CB_TunerKind").currentText(), "Programmfenster und Key-Script");
    EXPECT_TRUE(Get<QLineEdit>("E_CaptureCommand").isEnabled());
    EXPECT_FALSE(Get<QLineEdit>("E_TunerCommand").isEnabled());
    EXPECT_EQ(Get<QLineEdit>("E_CaptureCommand").text().toStdString(),
              dvr->Settings.CaptureCommand);

    Get<QComboBox>("CB_TunerKind").setCurrentIndex(1);
    EXPECT_TRUE(Get<QLineEdit>("E_TunerCommand").isEnabled());
    Get<QLineEdit>("E_TunerCommand").setText(QStringLiteral("  irsend SEND_ONCE stb $Channel "));
    Get<QComboBox>("CB_CaptureKind").setCurrentIndex(0);
    Get<QPushButton>("B_Apply").click();

    EXPECT_EQ(dvr->Settings.TunerKind, "Command");
    EXPECT_EQ(dvr->Settings.TunerCommand, "irsend SEND_ONCE stb $Channel");
    EXPECT_EQ(dvr->Settings.CaptureKind, "Window");
    // The command stays for a later change back.
    EXPECT_EQ(dvr->Settings.CaptureCommand, "ffmpeg -i $StreamAddress -c copy $CaptureFileName");
}

TEST_F(DvrSetupCaptureKindTest, OpensOnTheRecordingPageWhileNoCaptureProgramIsFound) {
    dialog->FormShow();  // no capture program is set by default
    EXPECT_EQ(CurrentPage(), 1);

    test::WriteBytes(ResolvePath("capture"), "");
    dvr->Settings.CaptureSoftware = ResolvePath("capture");
    Get<QTabWidget>("PC_Setup").setCurrentIndex(0);
    dialog->FormShow();
    EXPECT_EQ(CurrentPage(), 0);
}

}  // namespace
}  // namespace recolino
