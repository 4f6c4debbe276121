#include "control/capture_kind_choice.h"

#include "shell/dvr_dialog.h"
#include "shell/log.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kErrorMessageSeconds = 20;

}  // namespace

CaptureKindChoice::CaptureKindChoice(const RecorderSettings& settings, TunerCaptureControl& window,
                                     CommandCaptureControl& command,
                                     std::function<bool()> hasWindowDisplay)
    : settings_(settings),
      window_(window),
      command_(command),
      hasWindowDisplay_(std::move(hasWindowDisplay)) {}

bool CaptureKindChoice::ChangeChannel(const TDvrJob* job) {
    if (settings_.TunerIsCommand())
        return command_.ChangeChannel(job);
    return WindowsReachable() && window_.ChangeChannel(job);
}

bool CaptureKindChoice::StartRec(TDvrJob& job) {
    commandCapture_ = settings_.CaptureIsCommand();
    const bool started =
        commandCapture_ ? command_.StartRec(job) : WindowsReachable() && window_.StartRec(job);
    displayMissingShown_ = false;
    return started;
}

void CaptureKindChoice::StopCapture(bool wasRecording) {
    if (commandCapture_ && wasRecording)
        command_.EndCapture();
    window_.StopCapture(wasRecording && !commandCapture_);
}

bool CaptureKindChoice::IsCaptureRunning() const {
    return commandCapture_ ? command_.IsCaptureRunning() : window_.IsCaptureRunning();
}

std::string CaptureKindChoice::CaptureEndStatus() const {
    return commandCapture_ ? command_.CaptureEndStatus() : "?";
}

std::string CaptureKindChoice::CaptureFilePath(const TDvrJob& job) const {
    // Both kinds write into the recording folder under the job's capture file name.
    return command_.CaptureFilePath(job);
}

bool CaptureKindChoice::ResumeCapture(TDvrJob& job, const std::string& partPath) {
    // A second key script into a stuck capture program could do harm: only commands resume.
    return commandCapture_ && command_.ResumeRec(job, partPath);
}

bool CaptureKindChoice::WindowsReachable() {
    if (!hasWindowDisplay_ || hasWindowDisplay_())
        return true;
    if (!displayMissingShown_) {
        displayMissingShown_ = true;
        const std::string text =
            TL("Dvr.Error.NoWindowDisplay",
               "Keine X-Anzeige erreichbar: Tuner- und Aufnahmeprogramme mit Fenster und "
               "Key-Script lassen sich so nicht steuern. Abhilfe: in den Grundeinstellungen "
               "(Seite Aufnahme) die Art \"Befehlszeile\" wählen.");
        LogError(text);
        DvrError(text, kErrorMessageSeconds, true);
    }
    return false;
}

}  // namespace recolino
