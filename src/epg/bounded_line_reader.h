#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace recolino {

/// Reads a text file line by line without letting one line take more than a set size: a longer
/// line is passed over unread, so memory stays flat whatever the file holds.
class BoundedLineReader {
  public:
    enum class Result { Line, TooLong, End };

    BoundedLineReader(std::istream& in, std::size_t maxLineBytes);

    /// The next line without its line end (LF or CR LF). TooLong: a line of more than the
    /// limit's bytes was skipped, line is empty.
    Result Next(std::string& line);
    /// The number of the line read last, from 1.
    long LineNumber() const { return lineNumber_; }
    std::size_t MaxLineBytes() const { return maxLineBytes_; }

  private:
    std::istream& in_;
    std::size_t maxLineBytes_;
    std::string buffer_;
    long lineNumber_ = 0;
};

}  // namespace recolino
