#include "control/tuner_control.h"

#include <stdexcept>

#include "control/capture_script.h"
#include "control/process.h"
#include "control/process_window.h"
#include "control/program_setting.h"
#include "control/script_files.h"
#include "core/dvr_job.h"
#include "shell/dvr_dialog.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kErrorMessageSeconds = 20;
constexpr int kTunerReadyTimeoutMs = 45000;
constexpr int kAfterScriptTimeoutMs = 10000;

void ShowAndLogError(const std::string& text) {
    DvrError(text, kErrorMessageSeconds, true);
    LogError(text);
}

}  // namespace

bool TunerControl::ChangeChannel(const TDvrJob* job) {
    ProgramSetting tuner = SplitProgramSetting(settings_.TunerSoftware);
    if (!FileExists(tuner.program)) {
        DvrError(TL("DVR.Error.TunerSoftwareNotFound",
                    "ChangeChannel: Tuner-Software nicht gefunden ! breche ab... "),
                 kErrorMessageSeconds, true);
        LogError(TL("LogInfo.TunerSoftwareNotFound",
                    "Fehler beim Kanal-Wechsel: Tuner-Software nicht gefunden."));
        return false;
    }
    if (FindIgnoreCase(tuner.program, "wintv") != std::string::npos && tuner.parameters.empty()) {
        tuner.parameters = "-nc";
    }
    bool changed = false;
    try {
        changed = RunTuner(tuner.program, tuner.parameters, job);
    } catch (const std::exception&) {
        ShowAndLogError(
            TL("DVR.Error.ChangingChannels", "ChangeChannel: Fehler beim öffnen ! breche ab...."));
        return false;
    }
    if (changed) {
        const std::string channel = job != nullptr ? job->ChannelName() : "???";
        LogInfo(FormatText(TL("LogInfo.ChannelChanged", "Kanal gewechselt auf: %s"), {channel}));
    }
    return changed;
}

/// Starts the tuner, runs the script when its window is in front, and ends the tuner again
/// (freeing the process object closes it).
bool TunerControl::RunTuner(const std::string& program, const std::string& parameters,
                            const TDvrJob* job) {
    const ProcessServices processes = services_.Processes();
    TProcess tuner(processes, program, "", parameters);
    if (!WaitForInputIdle(processes, tuner.ProcessId(), kTunerReadyTimeoutMs)) {
        LogError(TL("DVR.Error.TunerSoftInputIdleTimeout",
                    "Timeout bei Warten auf TunerSoftware,versuche fortfahren..."));
    }
    BringTunerToFront(tuner);
    if (!IsForegroundProcess(services_.windows, tuner.ProcessId())) {
        LogError(TL("Dvr.Error.NoTunerWndActive",
                    "Kein Tuner-Fenster aktiv, Tunerscript wird nicht ausgeführt"));
        return false;
    }
    RunTunerScript(job);
    WaitForInputIdle(processes, tuner.ProcessId(), kAfterScriptTimeoutMs);
    return true;
}

void TunerControl::BringTunerToFront(TProcess& tuner) {
    const platform::WindowId window = tuner.MainWindow();
    if (window == 0) {
        LogError(TL("LogInfo.Warning.TunerWndNotFound",
                    "Warnung: Tuner-Programmfenster beim Kanalwechsel nicht gefunden"));
        return;
    }
    ActivateProcessWindow(services_.Processes(), window, tuner.ProcessId());
}

void TunerControl::RunTunerScript(const TDvrJob* job) {
    const KeyScriptJob values = job != nullptr ? ScriptJobOf(*job) : KeyScriptJob{};
    const bool ok = RunKeyScript(services_.Scripts(), LoadTunerScript(settings_),
                                 job != nullptr ? &values : nullptr, false, nullptr, nullptr);
    if (!ok) {
        LogInfo(TL("LogInfo.TunerScriptError", "Fehler im Tuner-Script !"));
    }
}

}  // namespace recolino
