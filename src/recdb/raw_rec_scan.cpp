#include "recdb/raw_rec_scan.h"

#include <cstdint>
#include <exception>
#include <optional>

#include "core/dvr_job.h"
#include "recdb/rec_db.h"
#include "shell/format_date_time.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

/// Adds the folder's matches to the list; the sum of their sizes.
std::int64_t AddFolderFiles(const RawRecScan& scan, const std::string& folder,
                            const std::string& pattern, TRecFiles& files) {
    const std::optional<std::vector<FoundFile>> found =
        ListWithDeadline(scan.lister, folder, pattern, scan.folderTimeout);
    if (!found) {
        LogError(FormatText(TL("RecDB.Error.FolderNotAnswering",
                               "RecDB: Verzeichnis %s antwortet nicht - Suche nach %s abgebrochen"),
                            {folder, pattern}));
        return 0;
    }
    std::int64_t total = 0;
    for (const FoundFile& file : *found) {
        files.AddFile(file.path, file.sizeBytes);
        total += file.sizeBytes;
    }
    return total;
}

std::string GuideDescription(const RawRecScan& scan, const TDvrJob& job) {
    if (!scan.description) {
        return {};
    }
    try {
        return scan.description(job.ChannelName(), job.StartTime());
    } catch (const std::exception& error) {
        LogError(error.what());  // the recording is catalogued without it
        return {};
    }
}

}  // namespace

std::string CaptureFilePattern(const std::string& captureFileName) {
    const std::size_t dot = captureFileName.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        return captureFileName + "*";
    }
    return captureFileName.substr(0, dot) + "*" + captureFileName.substr(dot);
}

std::string WithGaps(const std::string& description, const std::vector<RecordingGap>& gaps) {
    if (gaps.empty())
        return description;
    std::string list;
    for (const RecordingGap& gap : gaps) {
        if (!list.empty())
            list += ", ";
        list += FormatDateTime("hh:nn:ss", gap.from) + "-" + FormatDateTime("hh:nn:ss", gap.to);
    }
    const std::string line = FormatText(TL("RecDB.Txt.Gaps", "Aufnahmelücken: %s"), {list});
    return description.empty() ? line : description + "\r\n" + line;
}

void AddNewRawRec(TRecDB& catalogue, const TDvrJob& job, const RawRecScan& scan, TDateTime now) {
    if (scan.folders.empty()) {
        return;
    }
    catalogue.BeginUpdate();
    TRecording& recording = catalogue.NewRecording();
    const std::string pattern = CaptureFilePattern(job.CaptureFileName());
    std::int64_t total = 0;
    for (const std::string& folder : scan.folders) {
        total += AddFolderFiles(scan, ResolvePath(folder), pattern, recording.Files());
    }
    recording.SetDescription(WithGaps(GuideDescription(scan, job), scan.gaps));
    recording.SetChannelName(job.ChannelName());
    recording.SetRecEnd(now);
    recording.SetRecStart(job.StartTime());
    recording.SetSizekB(RoundHalfAway(static_cast<double>(total) / 1000.0));
    recording.SetStatus(scan.gaps.empty() ? kRecStatusUnprocessed : kRecStatusDamaged);
    recording.SetTitle(job.JobName);
    catalogue.EndUpdate();
}

}  // namespace recolino
