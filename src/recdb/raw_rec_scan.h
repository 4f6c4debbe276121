#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/recording_gap.h"
#include "recdb/folder_scan.h"
#include "shell/date_time.h"

namespace recolino {

class TDvrJob;
class TRecDB;

/// The guide's description of the broadcast on a channel that starts at or after a moment on
/// that day; empty when there is no guide or no such broadcast.
using DescriptionLookup =
    std::function<std::string(const std::string& channelName, TDateTime jobStart)>;

/// Where and how the scan after a recording looks for the capture files.
struct RawRecScan {
    std::vector<std::string> folders;  ///< the recording folders, in order
    DescriptionLookup description;     ///< none: no guide installed
    FolderLister lister = ListMatchingFiles;
    /// A folder that does not answer within this time (a dead network mount) is given up.
    std::chrono::milliseconds folderTimeout{5000};
    /// Where the recording's files stopped growing: the recording counts as damaged and its
    /// description ends with them.
    std::vector<RecordingGap> gaps{};
};

/// The mask of a job's capture files: "*" before the last "." of the capture file name
/// ("Film.avi" finds "Film.avi" and "Film.00.avi"); "*" appended when the name has no "."
/// after its first character.
std::string CaptureFilePattern(const std::string& captureFileName);

/// The description with the gaps appended as local times ("20:31:10-20:31:50"); unchanged
/// without gaps.
std::string WithGaps(const std::string& description, const std::vector<RecordingGap>& gaps);

/// Catalogues the finished job's capture files: every match in every folder with its size, the
/// guide's description, the job's channel, start and name, and now as its end. A recording
/// whose files were not found is catalogued all the same. Nothing without folders.
void AddNewRawRec(TRecDB& catalogue, const TDvrJob& job, const RawRecScan& scan, TDateTime now);

}  // namespace recolino
