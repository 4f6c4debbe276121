#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace recolino {

/// A file found in a recording folder.
struct FoundFile {
    std::string path;  ///< folder and name
    std::int64_t sizeBytes = 0;

    bool operator==(const FoundFile&) const = default;
};

/// Lists the plain files of a folder whose names match a mask ("*" and "?", case-insensitive),
/// sorted by name; a missing folder gives none. May block for as long as the folder's file
/// system does not answer.
using FolderLister =
    std::function<std::vector<FoundFile>(const std::string& folder, const std::string& mask)>;

/// The lister on the real file system.
std::vector<FoundFile> ListMatchingFiles(const std::string& folder, const std::string& mask);

/// Runs the lister on a thread of its own and waits at most timeout for it. A folder that does
/// not answer in time gives nothing: the thread is left behind (it owns everything it uses and
/// ends by itself whenever the file system answers) and the caller goes on.
std::optional<std::vector<FoundFile>> ListWithDeadline(const FolderLister& lister,
                                                       const std::string& folder,
                                                       const std::string& mask,
                                                       std::chrono::milliseconds timeout);

}  // namespace recolino
