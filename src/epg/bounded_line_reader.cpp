#include "epg/bounded_line_reader.h"

#include <limits>

namespace recolino {

BoundedLineReader::BoundedLineReader(std::istream& in, std::size_t maxLineBytes)
    : in_(in), maxLineBytes_(maxLineBytes), buffer_(maxLineBytes + 2, '\0') {}

BoundedLineReader::Result BoundedLineReader::Next(std::string& line) {
    line.clear();
    if (!in_.good())
        return Result::End;
    // Room for the limit, a CR and getline's terminating zero.
    in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    const auto extracted = static_cast<std::size_t>(in_.gcount());
    if (in_.fail() && !in_.eof()) {  // the buffer filled before the line ended
        in_.clear();
        in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        ++lineNumber_;
        return Result::TooLong;
    }
    if (extracted == 0 && in_.eof())
        return Result::End;
    ++lineNumber_;
    std::size_t length = in_.eof() ? extracted : extracted - 1;  // without the LF read
    if (length > 0 && buffer_[length - 1] == '\r')
        --length;
    if (length > maxLineBytes_)
        return Result::TooLong;
    line.assign(buffer_.data(), length);
    return Result::Line;
}

}  // namespace recolino
