#pragma once

#include <mutex>
#include <string>

namespace recolino {

/// The TV Movie table tvdaten copied out of ClickFinder's Access file into a SQLite file of
/// our own, so that the guide's statements run on it unchanged. The copy is made again when the
/// Access file's time or size changes, at most once per change; the Access file is only read.
class TvMovieCache {
  public:
    TvMovieCache(std::string accessFile, std::string cacheFile);

    /// The copy was made from the Access file as it is now, or making it from this state of the
    /// file failed already.
    bool IsCurrent();
    /// Makes the copy unless it is current. Throws (MdbError, DbError) when the Access file
    /// cannot be read; the old copy then stays.
    void Refresh();

    const std::string& File() const { return cacheFile_; }

    /// What tells one state of a file from another: its time and size; empty when missing.
    static std::string StampOf(const std::string& file);
    /// An empty copy (table tvdaten) marked as made from the given state of the Access file.
    static void Create(const std::string& cacheFile, const std::string& stamp);

  private:
    std::string StoredStamp() const;
    void Build(const std::string& stamp);

    std::string accessFile_;
    std::string cacheFile_;
    std::mutex lock_;
    std::string triedStamp_;  ///< the state of the Access file last read (or tried)
};

}  // namespace recolino
