#include "recdb/folder_scan.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "shell/paths.h"

namespace recolino {

namespace {

/// What the caller and the listing thread share; whoever is last frees it.
struct ScanHandOver {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::vector<FoundFile> files;
};

std::string JoinFolder(const std::string& folder, const std::string& name) {
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) {
        return folder + name;
    }
    return folder + "/" + name;
}

}  // namespace

std::vector<FoundFile> ListMatchingFiles(const std::string& folder, const std::string& mask) {
    std::vector<FoundFile> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code statError;
        if (!MatchesMask(name, mask) || !entry->is_regular_file(statError)) {
            continue;
        }
        const std::uintmax_t size = entry->file_size(statError);
        if (!statError) {
            found.push_back({JoinFolder(folder, name), static_cast<std::int64_t>(size)});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const FoundFile& a, const FoundFile& b) { return a.path < b.path; });
    return found;
}

std::optional<std::vector<FoundFile>> ListWithDeadline(const FolderLister& lister,
                                                       const std::string& folder,
                                                       const std::string& mask,
                                                       std::chrono::milliseconds timeout) {
    auto handOver = std::make_shared<ScanHandOver>();
    // The thread gets copies of everything: it may outlive this call and its caller.
    std::thread([handOver, lister, folder, mask] {
        std::vector<FoundFile> files;
        try {
            files = lister(folder, mask);
        } catch (const std::exception&) {
            files.clear();  // an unreadable folder yields no files
        }
        const std::lock_guard lock(handOver->mutex);
        handOver->files = std::move(files);
        handOver->finished = true;
        handOver->done.notify_all();
    }).detach();

    std::unique_lock lock(handOver->mutex);
    if (!handOver->done.wait_for(lock, timeout, [&handOver] { return handOver->finished; })) {
        return std::nullopt;
    }
    return std::move(handOver->files);
}

}  // namespace recolino
