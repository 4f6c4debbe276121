#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace recolino::fuzz {

/// Every fuzz target's surroundings, set up on the first call: a temporary program folder
/// (removed at exit), German formats and a program log that keeps a few errors in memory only.
void PrepareEnvironment();

/// The fuzzer's bytes as text.
std::string_view Text(const std::uint8_t* data, std::size_t size);

/// Writes the bytes to a file of that name in the program folder; returns its path.
std::string WriteInputFile(std::string_view name, std::string_view bytes);

/// The bytes read the way the program reads its text files (encoding, line ends).
std::vector<std::string> TextLines(std::string_view bytes);

/// The lines of the bytes as a work file reader takes them: split at LF, one CR before it
/// dropped, no decoding.
std::vector<std::string_view> RawLines(std::string_view bytes);

/// Stops the run with the message when a property of the parser does not hold; libFuzzer then
/// keeps the input as a reproducer.
void Check(bool holds, std::string_view what);

/// Takes fixed-size values off the front of the input, zero when it is used up.
class InputReader {
  public:
    InputReader(const std::uint8_t* data, std::size_t size) : rest_(Text(data, size)) {}
    std::uint8_t Byte();
    int Int(int low, int high);
    /// Any 8 bytes as a double (NaN and infinities included).
    double Double();
    /// The input up to the next NUL byte (or its end).
    std::string Piece();
    std::string_view Rest() const { return rest_; }

  private:
    std::string_view rest_;
};

}  // namespace recolino::fuzz
