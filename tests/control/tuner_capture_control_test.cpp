#include "control/tuner_capture_control.h"

#include <gtest/gtest.h>

#include "control/control_fixture.h"
#include "control/default_scripts.h"
#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/fake_job_list_owner.h"

namespace recolino {
namespace {

using platform::FakeProgram;
using platform::KeyEvent;
using Events = std::vector<KeyEvent>;

constexpr int kEscape = 27;

class TunerCaptureControlTest : public test::ControlFixture {
  protected:
    TunerCaptureControlTest() : jobs(&owner, true, "") {
        owner.channelNames[12] = "ZDF";
        settings.TunerSoftware = ProgramFile("WinTV2K.EXE");
        settings.CaptureSoftware = ProgramFile("capture") + " --quiet";
        settings.ScrollLockBlinking = false;
        const int index = jobs.AddJob(12, "1", "Film", clock.Now() + 0.05, clock.Now());
        job = &jobs.Job(index);
        control = std::make_unique<TunerCaptureControl>(
            settings, Services(), [](const std::string&) { return std::string("/"); });
    }

    /// Events of the digits typed for the channel 12.
    static Events ChannelKeys() { return {{'1', false}, {'1', true}, {'2', false}, {'2', true}}; }
    bool Called(const std::string& call) const {
        const auto& calls = desktop.Calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    std::string Id(long long id) const { return std::to_string(id); }

    RecorderSettings settings;
    test::FakeJobListOwner owner;
    TDvrJobList jobs;
    TDvrJob* job = nullptr;
    std::unique_ptr<TunerCaptureControl> control;
};

TEST_F(TunerCaptureControlTest, ChangeChannelTypesTheChannelIntoTheTunerAndClosesIt) {
    ASSERT_TRUE(control->ChangeChannel(job));
    const platform::FakeProcess& tuner = desktop.LastSpawned();
    EXPECT_EQ(tuner.request.arguments, std::vector<std::string>{"-nc"});
    EXPECT_EQ(keyboard.Events(), ChannelKeys());
    EXPECT_FALSE(tuner.running);
    EXPECT_TRUE(Called("close " + Id(static_cast<long long>(tuner.window))));
    EXPECT_TRUE(Logged("Kanal gewechselt auf: ZDF"));
}

TEST_F(TunerCaptureControlTest, GivenTunerParametersAreKept) {
    settings.TunerSoftware += " -channel";
    ASSERT_TRUE(control->ChangeChannel(job));
    EXPECT_EQ(desktop.LastSpawned().request.arguments, std::vector<std::string>{"-channel"});
}

TEST_F(TunerCaptureControlTest, ChangeChannelWithoutAJobLogsQuestionMarks) {
    ASSERT_TRUE(control->ChangeChannel(nullptr));
    EXPECT_TRUE(Logged("Kanal gewechselt auf: ???"));
}

TEST_F(TunerCaptureControlTest, AMissingTunerIsShownAndLogged) {
    settings.TunerSoftware = folder.File("gone.exe");
    EXPECT_FALSE(control->ChangeChannel(job));
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    const platform::MessageRequest& request = dialogs.Requests().front();
    EXPECT_EQ(request.text, "ChangeChannel: Tuner-Software nicht gefunden ! breche ab... ");
    EXPECT_EQ(request.kind, platform::DialogKind::Error);
    EXPECT_EQ(request.seconds, 20);
    EXPECT_TRUE(request.sound);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Logged("Fehler beim Kanal-Wechsel: Tuner-Software nicht gefunden."));
    EXPECT_EQ(desktop.SpawnCount(), 0);
}

TEST_F(TunerCaptureControlTest, ATunerThatCannotStartIsShownAndLogged) {
    desktop.FailSpawns("Permission denied");
    EXPECT_FALSE(control->ChangeChannel(job));
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests().front().text, "ChangeChannel: Fehler beim öffnen ! breche ab....");
    EXPECT_TRUE(Logged("ChangeChannel: Fehler beim öffnen ! breche ab...."));
}

TEST_F(TunerCaptureControlTest, NoScriptWhenTheTunerIsNotInFront) {
    FakeProgram shy;
    shy.takesForeground = false;
    desktop.SetProgram(settings.TunerSoftware, shy);
    EXPECT_FALSE(control->ChangeChannel(job));
    EXPECT_TRUE(keyboard.Events().empty());
    EXPECT_TRUE(Logged("Kein Tuner-Fenster aktiv, Tunerscript wird nicht ausgeführt"));
    EXPECT_FALSE(desktop.LastSpawned().running);
}

TEST_F(TunerCaptureControlTest, AWindowlessTunerIsWaitedForLoggedAndEnded) {
    FakeProgram windowless;
    windowless.showsWindow = false;
    desktop.SetProgram(settings.TunerSoftware, windowless);
    EXPECT_FALSE(control->ChangeChannel(job));
    EXPECT_GE(clock.WaitedMilliseconds(), 15000 + 45000);
    EXPECT_TRUE(Logged("Timeout bei Warten auf TunerSoftware,versuche fortfahren..."));
    EXPECT_TRUE(Logged("Warnung: Tuner-Programmfenster beim Kanalwechsel nicht gefunden"));
    EXPECT_FALSE(desktop.LastSpawned().running);
}

TEST_F(TunerCaptureControlTest, StartRecTypesTheCaptureScriptAndMinimises) {
    registry.WriteInteger(platform::RegistryRoot::CurrentUser,
                          "Software\\Freeware\\VirtualDub\\Capture", "Multisegment", 1);
    ASSERT_TRUE(control->StartRec(*job));
    const platform::FakeProcess& capture = desktop.LastSpawned();
    EXPECT_EQ(capture.request.arguments, std::vector<std::string>{"--quiet"});
    EXPECT_TRUE(control->IsCaptureRunning());
    EXPECT_TRUE(Called("minimize " + Id(static_cast<long long>(capture.window))));
    EXPECT_TRUE(Logged("Aufnahme gestartet."));
    // hold alt, press f, release alt: Alt down, F down/up, Alt up comes first.
    const Events start = {{18, false}, {'F', false}, {'F', true}, {18, true}};
    ASSERT_GE(keyboard.Events().size(), start.size());
    EXPECT_EQ(Events(keyboard.Events().begin(), keyboard.Events().begin() + 4), start);
    EXPECT_EQ(keyboard.Events().back(), (KeyEvent{117, true}));  // F6
}

TEST_F(TunerCaptureControlTest, ACaptureProgramWithoutWindowFailsAndIsEndedAtOnce) {
    FakeProgram windowless;
    windowless.showsWindow = false;
    desktop.SetProgram(folder.File("capture"), windowless);
    EXPECT_FALSE(control->StartRec(*job));
    EXPECT_FALSE(desktop.LastSpawned().running);
    EXPECT_FALSE(control->IsCaptureRunning());
    EXPECT_TRUE(keyboard.Events().empty());
    EXPECT_TRUE(Logged("Fenster des Aufnahmeprogramms nicht gefunden"));
    EXPECT_TRUE(Logged("Aufnahme konnte nicht gestartet werden."));
}

TEST_F(TunerCaptureControlTest, AMissingCaptureProgramIsShownAndLogged) {
    settings.CaptureSoftware = folder.File("nothing");
    EXPECT_FALSE(control->StartRec(*job));
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests().front().text,
              "StartRec: Aufnahmeprogramm nicht gefunden ! breche ab... ");
    EXPECT_TRUE(Logged("Fehler beim Aufnehmen: Aufnahmeprogramm nicht gefunden."));
}

TEST_F(TunerCaptureControlTest, StoppingARecordingPressesEscapeAndEndsTheProgram) {
    ASSERT_TRUE(control->StartRec(*job));
    const platform::FakeProcess& capture = desktop.LastSpawned();
    keyboard.ClearEvents();
    const long long waited = clock.WaitedMilliseconds();
    control->StopCapture(true);
    EXPECT_EQ(keyboard.Events(), (Events{{kEscape, false}, {kEscape, true}}));
    EXPECT_GE(clock.WaitedMilliseconds() - waited, 4000);
    EXPECT_TRUE(Called("restore " + Id(static_cast<long long>(capture.window))));
    EXPECT_FALSE(capture.running);
    EXPECT_FALSE(control->IsCaptureRunning());
}

TEST_F(TunerCaptureControlTest, StoppingAGuideUpdateLeavesTheCaptureAlone) {
    ASSERT_TRUE(control->StartRec(*job));
    keyboard.ClearEvents();
    control->StopCapture(false);
    EXPECT_TRUE(keyboard.Events().empty());
    EXPECT_TRUE(control->IsCaptureRunning());
}

TEST_F(TunerCaptureControlTest, ACaptureWithoutWindowAtTheStopGetsNoKeysButIsEnded) {
    ASSERT_TRUE(control->StartRec(*job));
    const platform::FakeProcess& capture = desktop.LastSpawned();
    desktop.RemoveWindow(capture.window);
    keyboard.ClearEvents();
    control->StopCapture(true);
    EXPECT_TRUE(keyboard.Events().empty());
    EXPECT_TRUE(
        Logged("Warnung: Fenster der Aufnahmesoftware nicht gefunden, abschliessende "
               "Key-Aktionen werden nicht ausgeführt"));
    EXPECT_FALSE(capture.running);
}

TEST_F(TunerCaptureControlTest, FreeingTheStepsLeavesARunningCaptureRunning) {
    ASSERT_TRUE(control->StartRec(*job));
    const int pid = desktop.LastSpawned().processId;
    control.reset();
    EXPECT_TRUE(desktop.IsRunning(pid));
    EXPECT_EQ(desktop.Calls().back(), "forget " + std::to_string(pid));
}

TEST_F(TunerCaptureControlTest, LineMuteLastsUntilTheStop) {
    control->MuteLine();
    EXPECT_TRUE(control->GetLineMuteValue());
    control->StopCapture(false);
    EXPECT_FALSE(mixer.Muted());
    EXPECT_EQ(mixer.SetCalls(), 2);
    control->StopCapture(false);
    EXPECT_EQ(mixer.SetCalls(), 2);  // nothing muted, nothing to undo
}

TEST_F(TunerCaptureControlTest, AMuteFailureIsShownAndTheRecordingGoesOn) {
    mixer.SetHasLineSwitch(false);
    control->MuteLine();
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    const platform::MessageRequest& request = dialogs.Requests().front();
    EXPECT_EQ(request.text, "SetLineMuteValue failure, multimedia system error #");
    EXPECT_EQ(request.kind, platform::DialogKind::Information);
    EXPECT_EQ(request.buttons, platform::mbOK | platform::mbCancel);
    EXPECT_EQ(request.seconds, 15);
    control->StopCapture(false);
    EXPECT_EQ(mixer.SetCalls(), 1);
}

TEST_F(TunerCaptureControlTest, ScrollLockBlinksInEvenSecondsAndIsResetAtTheStop) {
    settings.ScrollLockBlinking = true;
    struct Case {
        const char* name;
        bool lightOnBefore;
        int ticks;  ///< one a second, starting at an even second
        int toggles;
        int togglesAtStop;
    };
    const Case cases[] = {
        {"even toggles, light off", false, 4, 2, 0},
        {"odd toggles", false, 3, 2, 0},
        {"odd toggles, light on", false, 2, 1, 1},
        {"light on by the user", true, 4, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keyboard.SetScrollLockOn(c.lightOnBefore);
        clock.Set(EncodeDateTime(2004, 4, 20, 21, 15, 0));
        keyboard.ClearEvents();
        for (int tick = 0; tick < c.ticks; ++tick) {
            control->ScrollLockBlink();
            clock.AdvanceSeconds(1);
        }
        EXPECT_EQ(keyboard.Events().size(), static_cast<std::size_t>(2 * c.toggles));
        keyboard.ClearEvents();
        control->StopCapture(false);
        EXPECT_EQ(keyboard.Events().size(), static_cast<std::size_t>(2 * c.togglesAtStop));
        EXPECT_FALSE(keyboard.IsScrollLockOn());
    }
}

}  // namespace
}  // namespace recolino
