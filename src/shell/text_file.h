#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// Text files of the program: written as UTF-8 with CR LF line ends; read line by line as UTF-8,
/// or as Windows-1252 for a line whose bytes are not valid UTF-8 (files from a Windows
/// installation keep their umlauts). Lines may end in CR LF, LF or CR. New files get at most
/// mode 0644, narrowed by the umask; a rewritten file keeps its mode.

/// Bytes to UTF-8 text (Windows-1252 fallback per line).
std::string DecodeText(std::string_view bytes);
/// The lines of a file, read at once but decoded one by one as they are asked for: no copy of
/// the whole text and no string per line, for files of thousands of lines.
class TextLineReader {
  public:
    /// Reads the file; Ok() tells whether it could be read.
    explicit TextLineReader(const std::string& path);
    bool Ok() const { return bytes_.has_value(); }
    /// The next line without its end, or nothing after the last one. The text stays valid
    /// until the next call.
    std::optional<std::string_view> Next();

  private:
    std::optional<std::string> bytes_;
    std::size_t pos_ = 0;
    std::string decoded_;  ///< the current line when it had to be read as Windows-1252
};
/// The whole file's bytes as they are; nothing for a folder or a file that cannot be read.
std::optional<std::string> ReadBytes(const std::string& path);
/// The lines of a file, or nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);
/// The first line of a file, or nothing when it cannot be read or is empty.
std::optional<std::string> ReadFirstLine(const std::string& path);
/// Now: the file is on the disk when the call returns. Later: left to the system's write-back
/// (the rename still replaces the file whole), for a file rewritten again soon.
enum class FileSync { Now, Later };
/// The end of every line the program writes.
inline constexpr std::string_view kTextLineEnd = "\r\n";
/// Replaces the file crash-safely: writes a temporary file beside it, then renames it over.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    FileSync sync = FileSync::Now);
/// The same for text whose lines are already joined, each ended by kTextLineEnd.
bool WriteTextFile(const std::string& path, std::string_view text, FileSync sync = FileSync::Now);
/// Appends text and CR LF, creating the file when missing.
bool AppendTextLine(const std::string& path, std::string_view line);
/// Removes the temporary files a crashed writer left beside path (those of WriteTextLines
/// whose process no longer runs).
void RemoveStaleTemporaryFiles(const std::string& path);

}  // namespace recolino
