#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "platform/child_runner.h"

namespace recolino {

/// How long reading the Access file may take and how much memory it may hold. A damaged file
/// can keep the Access library reading without end; a large real one on an old PC takes minutes.
inline constexpr platform::ChildLimits kTvMovieReadLimits{std::chrono::minutes(10),
                                                          std::size_t{1} << 30};

/// The TV Movie table tvdaten copied out of ClickFinder's Access file into a SQLite file of
/// our own, so that the guide's statements run on it unchanged. The copy is made again when the
/// Access file's time or size changes, at most once per change: a state of the file that could
/// not be read is remembered beside the copy, across restarts, until the file changes. The
/// Access file is only read.
///
/// The copy is made in a child process (children), killed past its limits, so that a file the
/// Access library never finishes reading cannot stop the program. Only the guide's worker makes
/// it: the child is forked from a thread that holds only this object's lock, never the guide
/// lock or the X connection, and the child opens the files anew and touches nothing else of the
/// program. Should another thread have held a lock inside SQLite or the C library at the moment
/// of the fork, the child waits for it in vain and is ended by its time limit like any hung read.
class TvMovieCache {
  public:
    TvMovieCache(std::string accessFile, std::string cacheFile, platform::ChildRunner& children,
                 platform::ChildLimits limits = kTvMovieReadLimits);

    /// Makes the copy unless it was made from the Access file as it is now, or reading this
    /// state of the file failed already; true when a new copy was made, false also when stop
    /// turned true meanwhile. Throws MdbError, its text the line to log, when the Access file
    /// cannot be read (also when reading it was stopped past its limits); the old copy stays.
    bool Refresh(const std::atomic<bool>* stop = nullptr);

    const std::string& File() const { return cacheFile_; }

    /// What tells one state of a file from another: its time and size; empty when missing.
    static std::string StampOf(const std::string& file);
    /// An empty copy (table tvdaten) marked as made from the given state of the Access file.
    static void Create(const std::string& cacheFile, const std::string& stamp);
    /// An empty copy unless a usable one exists: until the first copy is made, questions find
    /// no broadcasts. Cheap: reads no Access file.
    static void EnsureExists(const std::string& cacheFile);

  private:
    /// The state of the Access file the copy was made from; none without a usable copy.
    static std::optional<std::string> StoredStamp(const std::string& cacheFile);
    /// The Access file's state that failed last, as remembered beside the copy.
    std::string FailedState() const;
    void RememberFailure(const std::string& state) const;
    /// False when stop ended the reading.
    bool Build(const std::string& stamp, const std::atomic<bool>* stop);

    std::string accessFile_;
    std::string cacheFile_;
    platform::ChildRunner& children_;
    platform::ChildLimits limits_;
    std::mutex lock_;
    std::string triedStamp_;  ///< the state of the Access file last read (or tried)
};

}  // namespace recolino
