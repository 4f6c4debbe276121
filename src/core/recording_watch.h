#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/recorder_steps.h"
#include "core/recording_gap.h"
#include "platform/clock.h"
#include "platform/file_size_probe.h"
#include "shell/date_time.h"

namespace recolino {

class TDvrJob;

/// The file of part n of a recording: part 0 is the file itself, part 1 of "Film.ts" is
/// "Film.01.ts", part 2 "Film.02.ts"; a name without extension gets the number appended.
std::string PartFileName(const std::string& path, int part);

/// Looks after the running capture: its part files must grow and its program must run. A stall
/// or an early end is logged as an error once, and, where the capture kind can, the capture is
/// started again on the next part file, never sooner than 10 s after the last start.
class RecordingWatch {
  public:
    RecordingWatch(platform::Clock& clock, platform::FileSizeProbe& sizes, CaptureSteps& capture)
        : clock_(clock), sizes_(sizes), capture_(capture) {}

    /// The capture of the job has just started; stallSeconds 0 turns the growth check off.
    void Begin(const TDvrJob& job, int stallSeconds);
    /// Every tick while the job records: the files are asked at most every few seconds.
    void Look(TDvrJob& job, bool captureRuns);
    /// The job's stop: an open gap ends now. The gaps of the recording, oldest first.
    std::vector<RecordingGap> Finish();
    /// The last stall or end reported while it lasts; empty while the files grow.
    const std::string& Trouble() const { return trouble_; }

  private:
    void NoticeEnd(const TDvrJob& job, TDateTime now);
    void MeasureGrowth(const TDvrJob& job, TDateTime now);
    void Resume(TDvrJob& job, TDateTime now);
    void Report(std::string text);
    void OpenGap(TDateTime from);

    platform::Clock& clock_;
    platform::FileSizeProbe& sizes_;
    CaptureSteps& capture_;
    bool active_ = false;
    std::string path_;  ///< part 0; empty: the files are not known
    int parts_ = 1;
    int stallSeconds_ = 0;
    std::int64_t size_ = 0;
    TDateTime lastGrowth_ = 0;
    TDateTime lastStart_ = 0;
    TDateTime nextLook_ = 0;
    bool stalled_ = false;
    bool ended_ = false;
    bool gapOpen_ = false;
    bool resuming_ = false;
    std::vector<RecordingGap> gaps_;
    std::string trouble_;
};

}  // namespace recolino
