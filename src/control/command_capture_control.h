#pragma once

#include <functional>
#include <string>

#include "control/command_run.h"
#include "core/recorder_settings.h"
#include "platform/clock.h"
#include "platform/process_api.h"
#include "shell/date_time.h"

namespace recolino {

class TDvrJob;

/// What command-line tuner and capture programs are run with; owned elsewhere.
struct CommandServices {
    platform::ProcessApi& processes;
    platform::Clock& clock;
    /// The folder commands run in, so that relative capture file names land where the
    /// catalogue scan looks.
    std::function<std::string()> recordingFolder;
    /// A channel's stream address; empty when it has none.
    std::function<std::string(int channel)> addressOf;
};

/// The tuner and the capture as command lines (TunerCommand, CaptureCommand) instead of
/// programs with windows and key scripts: no window is waited for and no key is typed, so no
/// X display is needed. The capture ends by the stop sequence (SIGINT, SIGTERM, SIGKILL).
class CommandCaptureControl {
  public:
    CommandCaptureControl(const RecorderSettings& settings, CommandServices services);

    /// Runs the tuner command and waits up to 30 s for its end; true when it ended with exit
    /// code 0. A failure is logged; the capture is started all the same.
    bool ChangeChannel(const TDvrJob* job);
    /// Starts the capture command; true when it runs.
    bool StartRec(TDvrJob& job);
    void EndCapture();
    bool IsCaptureRunning() const { return capture_.IsRunning(); }
    /// How the ended capture program ended ("1", "Signal 9").
    std::string CaptureEndStatus() const { return capture_.EndStatus(); }
    /// The job's capture file in the recording folder.
    std::string CaptureFilePath(const TDvrJob& job) const;
    /// Ends the capture if it still runs and starts the command again writing to partPath.
    bool ResumeRec(TDvrJob& job, const std::string& partPath);

  private:
    /// The recording folder, created when missing; empty (and logged) when it cannot be.
    std::string PreparedFolder();
    CommandPlaceholders PlaceholdersFor(const TDvrJob* job) const;

    const RecorderSettings& settings_;
    CommandServices services_;
    CommandRun capture_;
};

/// The placeholders of a job: capture file name, channel number and name, stream address,
/// the seconds from now to the job's stop, and the stop as local yyyy-mm-ddThh:nn:ss. Without
/// a job all are empty.
CommandPlaceholders JobPlaceholders(const TDvrJob* job, const std::string& address, TDateTime now);

}  // namespace recolino
