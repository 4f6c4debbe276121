#pragma once

#include <memory>
#include <string>

#include "core/dvr.h"
#include "core/recorder_steps.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_dialogs.h"
#include "platform/fake/fake_timer.h"
#include "shell/dvr_dialog.h"
#include "shell/main_settings.h"
#include "support/fake_recorder_steps.h"
#include "support/settings_test_environment.h"
#include "ui/qt_test_app.h"

namespace recolino::test {

/// 14 December 2026 (a Monday) at the given time.
inline TDateTime At(int hour, int minute, int second = 0, int day = 14) {
    return EncodeDateTime(2026, 12, day, hour, minute, second);
}

/// A recorder on fakes in a temporary program folder, German texts and formats, the clock
/// at 19:00 and message dialogs answered from a script.
class UiTestRecorder {
  public:
    UiTestRecorder() {
        QtTestApp();
        clock.Set(At(19, 0));
    }

    std::unique_ptr<TDVR> MakeRecorder() {
        return std::make_unique<TDVR>(SettingsPath(), RecorderServices{clock, timer, capture, power,
                                                                       wakeUp, autostart, bios});
    }
    std::string SettingsPath() const { return env.Dir().File("lino.ini"); }

    SettingsTestEnvironment env;
    platform::FakeClock clock;
    platform::FakeTimer timer;
    platform::FakeMessageDialogs dialogs;
    ScopedMessageDialogs attachedDialogs{dialogs};
    StepCalls calls;
    FakeCaptureSteps capture{calls};
    FakePowerSteps power{calls};
    FakeWakeUpSteps wakeUp{calls};
    FakeAutostartSteps autostart{calls};
    FakeBiosSteps bios;
    MainSettings mainSettings;
};

}  // namespace recolino::test
