// The Linux implementations against a real X server (started by run_under_xvfb.sh): our key
// logger plays the tuner and the capture program; the keys it received are compared with what
// the default scripts say.
#include <gtest/gtest.h>
// After gtest: the X11 headers define macros (None, Bool) that its headers trip on.
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include "control/capture_registry.h"
#include "control/tuner_capture_control.h"
#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/fake_job_list_owner.h"
#include "platform/fake/fake_message_dialogs.h"
#include "platform/fake/fake_mixer.h"
#include "platform/linux/ini_registry.h"
#include "platform/linux/posix_process_api.h"
#include "platform/linux/x11_keyboard_api.h"
#include "platform/linux/x11_spare_keycode.h"
#include "platform/linux/x11_window_api.h"
#include "shell/date_time.h"
#include "shell/dvr_dialog.h"
#include "shell/paths.h"
#include "shell/text_file.h"
#include "support/settings_test_environment.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using Lines = std::vector<std::string>;

/// Real time for short waits (the polling of windows and processes), fast-forward for the
/// scripts' long pauses, which the key logger does not need.
class FastForwardClock : public platform::Clock {
  public:
    double Now() const override {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        const double ms = std::chrono::duration<double, std::milli>(elapsed).count() + skipped_;
        return base_ + ms / 86400000.0;
    }
    void Wait(int milliseconds) override {
        const int slept = std::min(milliseconds, kLongestSleepMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(slept));
        skipped_ += milliseconds - slept;
    }

  private:
    static constexpr int kLongestSleepMs = 100;
    double base_ = EncodeDateTime(2004, 4, 20, 21, 15, 0);
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double skipped_ = 0;
};

/// The key logger's line for a character typed on a US layout, with the Shift press before it.
Lines TypedLines(const std::string& text) {
    static const std::map<char, std::string> names = {
        {'.', "period"}, {'-', "minus"}, {'_', "underscore"}, {' ', "space"}};
    Lines lines;
    for (char c : text) {
        const bool shifted = std::isupper(static_cast<unsigned char>(c)) || c == '_';
        if (shifted) {
            lines.push_back("Shift_L -");
        }
        const auto named = names.find(c);
        lines.push_back((named != names.end() ? named->second : std::string(1, c)) +
                        (shifted ? " S" : " -"));
    }
    return lines;
}

Lines Concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

class OutsideProgramsTest : public ::testing::Test {
  protected:
    OutsideProgramsTest()
        : previousFolder_(ProgramFolder()),
          registry(dir.File("registry.ini")),
          windows(connection),
          keyboard(connection),
          jobs(&owner, true, ""),
          scopedDialogs_(dialogs) {
        SetProgramFolder(dir.Path());
        settings.ScrollLockBlinking = false;
        settings.MinimizeCapSoft = true;
        const int index = jobs.AddJob(12, "1", "Tatort", clock.Now() + 0.05, clock.Now());
        job = &jobs.Job(index);
    }
    ~OutsideProgramsTest() override { SetProgramFolder(previousFolder_); }

    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through run_under_xvfb.sh";
        ASSERT_TRUE(connection.IsOpen());
    }

    TunerCaptureControl Control() {
        return TunerCaptureControl(settings, {processes, windows, keyboard, mixer, registry, clock},
                                   [](const std::string&) { return std::string(); });
    }
    /// The key logger's file once the program has ended.
    Lines Received(const std::string& name) {
        return ReadTextLines(dir.File(name)).value_or(Lines{"<no file>"});
    }
    std::string Logger(const std::string& logFile, const std::string& options = "") {
        return std::string(RECOLINO_KEY_LOGGER) + " " + dir.File(logFile) + options;
    }

    test::TempDir dir;
    std::string previousFolder_;
    FastForwardClock clock;
    platform::X11Connection connection;
    platform::PosixProcessApi processes;
    platform::IniRegistry registry;
    platform::X11WindowApi windows;
    platform::X11KeyboardApi keyboard;
    platform::FakeMixer mixer;
    RecorderSettings settings;
    test::FakeJobListOwner owner;
    TDvrJobList jobs;
    TDvrJob* job = nullptr;
    platform::FakeMessageDialogs dialogs;
    ScopedMessageDialogs scopedDialogs_;
};

TEST_F(OutsideProgramsTest, TheTunerGetsTheChannelNumberAndIsClosed) {
    for (const std::string options : {"", " --no-pid"}) {
        SCOPED_TRACE(options.empty() ? "_NET_WM_PID" : "pid from the X Resource extension");
        settings.TunerSoftware = Logger("tuner.txt", options);
        ASSERT_TRUE(Control().ChangeChannel(job));
        EXPECT_EQ(Received("tuner.txt"), (Lines{"1 -", "2 -", "closed"}));
        EXPECT_TRUE(dialogs.Requests().empty());
    }
}

TEST_F(OutsideProgramsTest, TheCaptureProgramGetsTheCaptureScriptAndEscapeAndIsClosed) {
    settings.CaptureSoftware = Logger("capture.txt");
    const Lines multisegmentBlock = {"Alt_L -", "c A", "e -"};
    for (int multisegment : {1, 0}) {
        SCOPED_TRACE(multisegment);
        registry.WriteInteger(platform::RegistryRoot::CurrentUser, kCaptureProgramKey,
                              kMultisegmentValue, multisegment);
        TunerCaptureControl control = Control();
        ASSERT_TRUE(control.StartRec(*job));
        ASSERT_TRUE(control.IsCaptureRunning());
        control.StopCapture(true);
        EXPECT_FALSE(control.IsCaptureRunning());

        const Lines expected = Concat({
            {"Alt_L -", "f A", "p -"},
            multisegment == 1 ? Lines{} : multisegmentBlock,
            {"o -", "p -", "F2 -"},
            TypedLines(job->CaptureFileName()),
            {"Return -", "F6 -", "Escape -", "closed"},
        });
        EXPECT_EQ(Received("capture.txt"), expected);
    }
}

TEST_F(OutsideProgramsTest, ShiftIsHeldForCapitalsAndNotPressedTwice) {
    settings.CaptureSoftware = Logger("typed.txt");
    ASSERT_TRUE(ForceDirectories(dir.File("scripts")));
    ASSERT_TRUE(WriteTextLines(dir.File("scripts/Typed.vks"),
                               {"hold shift", "type \"Ab\"", "release shift", "type \"Ab_1\""}));
    job->CaptureScript = "Typed.vks";
    TunerCaptureControl control = Control();
    ASSERT_TRUE(control.StartRec(*job));
    control.StopCapture(true);
    // Shift held by the script: the capital needs no Shift press of its own.
    EXPECT_EQ(Received("typed.txt"),
              Concat({{"Shift_L -", "A S", "B S"}, TypedLines("Ab_1"), {"Escape -", "closed"}}));
}

TEST_F(OutsideProgramsTest, CharactersMissingFromTheLayoutAreTypedThroughASpareKeyThenUnmapped) {
    ASSERT_EQ(std::system("setxkbmap -layout us"), 0);
    const int spareBefore = platform::X11SpareKeycode(connection.Get()).Find();
    ASSERT_NE(spareBefore, 0);
    settings.CaptureSoftware = Logger("umlauts.txt");
    ASSERT_TRUE(ForceDirectories(dir.File("scripts")));
    ASSERT_TRUE(WriteTextLines(dir.File("scripts/Umlauts.vks"), {"type \"Prüfung Ærø ß\""}));
    job->CaptureScript = "Umlauts.vks";
    TunerCaptureControl control = Control();
    ASSERT_TRUE(control.StartRec(*job));
    control.StopCapture(true);
    EXPECT_EQ(Received("umlauts.txt"), Concat({TypedLines("Pr"),
                                               {"udiaeresis -"},
                                               TypedLines("fung "),
                                               {"Shift_L -", "AE S"},
                                               TypedLines("r"),
                                               {"oslash -"},
                                               TypedLines(" "),
                                               {"ssharp -"},
                                               {"Escape -", "closed"}}));
    // The spare key is empty again: the layout is as it was.
    EXPECT_EQ(platform::X11SpareKeycode(connection.Get()).Find(), spareBefore);
}

TEST(SpareKeycodeTest, ACharacterWithoutAnyKeyLeftIsLogged) {
    test::SettingsTestEnvironment environment;
    platform::X11Connection connection;
    ASSERT_TRUE(connection.IsOpen());
    platform::X11KeyboardApi keyboard(connection);
    Display* display = connection.Get();
    platform::X11SpareKeycode spare(display);
    // Every empty keycode taken, as a layout that fills the whole range would.
    std::vector<int> taken;
    for (int keycode = spare.Find(); keycode != 0; keycode = spare.Find()) {
        KeySym filler = XK_F35;
        XChangeKeyboardMapping(display, keycode, 1, &filler, 1);
        XSync(display, False);
        taken.push_back(keycode);
    }
    const int code = keyboard.CharToKeyCode(U'\u263A');
    for (int keycode : taken) {
        KeySym empty = NoSymbol;
        XChangeKeyboardMapping(display, keycode, 1, &empty, 1);
    }
    XSync(display, False);
    EXPECT_EQ(code, -1);
    EXPECT_TRUE(environment.HasError("Zeichen U+263A kann nicht getippt werden"));
}

TEST_F(OutsideProgramsTest, ProcessesAndWindowsAreFoundAndEnded) {
    settings.CaptureSoftware = Logger("window.txt", " --no-pid");
    TunerCaptureControl control = Control();
    ASSERT_TRUE(control.StartRec(*job));
    const auto entries = processes.ListProcesses();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const platform::ProcessEntry& e) {
        return ExtractFileName(e.executable) == "x_key_logger";
    }));
    control.StopCapture(true);
    EXPECT_EQ(Received("window.txt").back(), "closed");
}

}  // namespace
}  // namespace recolino
