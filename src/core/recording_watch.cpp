#include "core/recording_watch.h"

#include <algorithm>
#include <cstdio>

#include "core/dvr_job.h"
#include "shell/format_date_time.h"
#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr TDateTime kLookInterval = 5 * kOneSecond;
constexpr TDateTime kRestartSpacing = 10 * kOneSecond;

std::string TimeText(TDateTime moment) {
    return FormatDateTime("hh:nn:ss", moment);
}

}  // namespace

std::string PartFileName(const std::string& path, int part) {
    if (part == 0)
        return path;
    char number[16];
    std::snprintf(number, sizeof number, ".%02d", part);
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + number;
    return path.substr(0, dot) + number + path.substr(dot);
}

void RecordingWatch::Begin(const TDvrJob& job, int stallSeconds) {
    active_ = true;
    parts_ = 1;
    size_ = 0;
    stalled_ = ended_ = gapOpen_ = false;
    gaps_.clear();
    trouble_.clear();
    path_ = capture_.CaptureFilePath(job);
    stallSeconds_ = stallSeconds;
    lastGrowth_ = lastStart_ = clock_.Now();
    nextLook_ = lastStart_ + kLookInterval;
}

void RecordingWatch::Look(TDvrJob& job, bool captureRuns) {
    if (!active_ || resuming_)
        return;  // ticks inside the resume's stop sequence wait for it
    const TDateTime now = clock_.Now();
    if (!captureRuns && !ended_) {
        // What the program wrote before its end is no growth after it: the gap starts there.
        MeasureGrowth(job, now);
        NoticeEnd(job, now);
    }
    if (now >= nextLook_)
        MeasureGrowth(job, now);
    if ((ended_ || stalled_) && now - lastStart_ >= kRestartSpacing - kOneSecond / 2 &&
        capture_.CaptureResumable())
        Resume(job, now);
}

std::vector<RecordingGap> RecordingWatch::Finish() {
    if (gapOpen_)
        gaps_.back().to = clock_.Now();
    active_ = false;
    gapOpen_ = false;
    trouble_.clear();
    return std::move(gaps_);
}

void RecordingWatch::NoticeEnd(const TDvrJob& job, TDateTime now) {
    ended_ = true;
    Report(FormatText(
        TL("Dvr.Error.CaptureEnded", "Aufnahmeprogramm von %s endete um %s mit Status %s"),
        {job.JobName, TimeText(now), capture_.CaptureEndStatus()}));
    OpenGap(lastGrowth_);
}

void RecordingWatch::MeasureGrowth(const TDvrJob& job, TDateTime now) {
    nextLook_ = now + kLookInterval;
    if (path_.empty())
        return;
    std::int64_t total = 0;
    for (int part = 0; part < parts_; ++part)
        total += sizes_.SizeOf(PartFileName(path_, part)).value_or(0);
    if (total > size_) {
        size_ = total;
        lastGrowth_ = now;
        stalled_ = false;
        trouble_.clear();
        if (gapOpen_) {
            gaps_.back().to = now;
            gapOpen_ = false;
        }
        return;
    }
    if (stalled_ || stallSeconds_ <= 0 || now - lastGrowth_ < stallSeconds_ * kOneSecond)
        return;
    stalled_ = true;
    Report(FormatText(TL("Dvr.Error.RecordingStalled", "Aufnahme %s stockt seit %s"),
                      {job.JobName, TimeText(lastGrowth_)}));
    OpenGap(lastGrowth_);
}

void RecordingWatch::Resume(TDvrJob& job, TDateTime now) {
    if (path_.empty())
        return;
    // A part that never got a file is tried again under its own name, so the numbers of the
    // parts stay without holes for the catalogue's scan.
    if (sizes_.SizeOf(PartFileName(path_, parts_ - 1)).has_value())
        ++parts_;
    resuming_ = true;
    const bool resumed = capture_.ResumeCapture(job, PartFileName(path_, parts_ - 1));
    resuming_ = false;
    lastStart_ = std::max(now, clock_.Now());
    if (resumed)
        ended_ = false;
}

void RecordingWatch::Report(std::string text) {
    LogError(text);
    trouble_ = std::move(text);
}

void RecordingWatch::OpenGap(TDateTime from) {
    if (gapOpen_)
        return;
    gaps_.push_back({from, from});
    gapOpen_ = true;
}

}  // namespace recolino
