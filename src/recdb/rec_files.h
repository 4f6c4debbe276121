#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// The file list of a recording in its stored form: one line per file, lines ended by CR LF,
/// each line the full path and the size in bytes as two ";" fields. A path holding a line
/// break is written in double quotes, so it stays one line when the text is read back.
class TRecFiles {
  public:
    void AddFile(std::string_view path, std::int64_t sizeBytes);
    int Count() const { return static_cast<int>(lines_.size()); }
    std::string FileNameAt(int index) const;
    /// 0 for a missing or non-numeric size.
    std::int64_t FileSizeAt(int index) const;
    void Clear() { lines_.clear(); }

    std::string GetText() const;
    /// Replaces the list from a stored text; blank lines are skipped.
    void SetText(std::string_view text);

    bool operator==(const TRecFiles&) const = default;

  private:
    std::vector<std::string> lines_;
};

}  // namespace recolino
