#include "control/capture_control.h"

#include <stdexcept>

#include "control/capture_script.h"
#include "control/keystrokes.h"
#include "control/process.h"
#include "control/process_window.h"
#include "control/program_setting.h"
#include "shell/dvr_dialog.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kErrorMessageSeconds = 20;
constexpr int kLateWindowWaitMs = 5000;
constexpr int kAfterScriptWaitMs = 3000;
constexpr int kClosingKeyWaitMs = 2000;

}  // namespace

CaptureControl::CaptureControl(const RecorderSettings& settings,
                               const OutsideProgramServices& services)
    : settings_(settings), services_(services) {}

CaptureControl::~CaptureControl() {
    TProcess::ReleaseWithoutClosing(capture_);
}

bool CaptureControl::StartRec(TDvrJob& job) {
    const ProgramSetting capture = SplitProgramSetting(settings_.CaptureSoftware);
    if (!FileExists(capture.program)) {
        DvrError(TL("DVR.Error.CapSoftNotFound",
                    "StartRec: Aufnahmeprogramm nicht gefunden ! breche ab... "),
                 kErrorMessageSeconds, true);
        LogError(TL("LogInfo.ErrorCapSoftNotFound",
                    "Fehler beim Aufnehmen: Aufnahmeprogramm nicht gefunden."));
        return false;
    }
    bool started = false;
    try {
        started = StartCaptureProgram(capture.program, capture.parameters, job);
    } catch (const std::exception& error) {
        LogError(error.what());
    }
    if (!started) {
        capture_.reset();
        LogError(TL("Dvr.Error.UnableToRec", "Aufnahme konnte nicht gestartet werden."));
    }
    return started;
}

/// The script goes to the capture program's window, which is brought to the front first: on an
/// X server without a window manager a new window does not get the keyboard focus by itself.
bool CaptureControl::StartCaptureProgram(const std::string& program, const std::string& parameters,
                                         TDvrJob& job) {
    capture_ = std::make_unique<TProcess>(services_.Processes(), program, "", parameters);
    const platform::WindowId window = WaitForCaptureWindow();
    if (window == 0) {
        LogError(
            TL("Dvr.Error.CapSoftWindowNotFound", "Fenster des Aufnahmeprogramms nicht gefunden"));
        return false;
    }
    ActivateProcessWindow(services_.Processes(), window, capture_->ProcessId());
    if (!RunCaptureScript(job, services_.Scripts(), settings_)) {
        LogError(TL("Dvr.Error.CaptureScriptError", "Fehler bei Ausführung vom Capture-Script !"));
    }
    services_.clock.Wait(kAfterScriptWaitMs);
    if (settings_.MinimizeCapSoft) {
        services_.windows.Minimize(capture_->MainWindow());
    }
    LogInfo(TL("LogInfo.RecordStarted", "Aufnahme gestartet."));
    return true;
}

platform::WindowId CaptureControl::WaitForCaptureWindow() {
    if (capture_->MainWindow() == 0) {
        services_.clock.Wait(kLateWindowWaitMs);
    }
    return capture_->MainWindow();
}

void CaptureControl::EndCapture() {
    if (IsCaptureRunning()) {
        const platform::WindowId window = capture_->MainWindow();
        if (window != 0) {
            SendClosingKey(window);
        } else {
            LogInfo(TL("Dvr.Txt.WarningCswNotFound",
                       "Warnung: Fenster der Aufnahmesoftware nicht gefunden, abschliessende "
                       "Key-Aktionen werden nicht ausgeführt"));
        }
    }
    capture_.reset();
}

/// Escape stops the capture in the capture program.
void CaptureControl::SendClosingKey(platform::WindowId window) {
    ActivateProcessWindow(services_.Processes(), window, capture_->ProcessId());
    services_.clock.Wait(kClosingKeyWaitMs);
    KeyAction(services_.keyboard, "press", "escape", false);
    services_.clock.Wait(kClosingKeyWaitMs);
}

bool CaptureControl::IsCaptureRunning() const {
    return capture_ && capture_->IsRunning();
}

}  // namespace recolino
