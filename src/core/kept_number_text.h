#pragma once

#include <array>
#include <cstdint>

namespace recolino {

/// A number's job-file text, kept for the value it was written for: every save writes each
/// job's line, and most saves change a single job, so the other numbers are copied.
class KeptNumberText {
  public:
    /// Writes the value as WriteFloat does, with the separator given, at out (room for
    /// kMaxFloatChars); returns the text's end.
    char* Write(char* out, double value, char decimalSeparator) const;

  private:
    mutable std::uint64_t valueBits_ = 0;  ///< the value the text was written for
    mutable std::uint8_t size_ = 0;        ///< 0: no text kept
    /// Where the decimal separator goes; equals size_ when there is none.
    mutable std::uint8_t point_ = 0;
    mutable std::array<char, 16> text_{};
};

}  // namespace recolino
