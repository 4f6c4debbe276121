#include "core/kept_number_text.h"

#include <algorithm>
#include <bit>

#include "shell/numbers.h"

namespace recolino {

char* KeptNumberText::Write(char* out, double value, char decimalSeparator) const {
    static_assert(sizeof(text_) <= kMaxFloatChars, "the caller's room for a number holds it");
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (size_ == 0 || bits != valueBits_) {
        // Written with a point, which no number text holds otherwise, to find its place.
        char* const end = WriteFloat(out, value, '.');
        const auto size = static_cast<std::size_t>(end - out);
        const auto point = static_cast<std::size_t>(std::find(out, end, '.') - out);
        if (point < size) {
            out[point] = decimalSeparator;
        }
        if (size <= text_.size()) {
            std::copy(out, end, text_.begin());
            valueBits_ = bits;
            size_ = static_cast<std::uint8_t>(size);
            point_ = static_cast<std::uint8_t>(point);
        } else {
            size_ = 0;
        }
        return end;
    }
    // All of it at once (the caller has room for any number); the separator may have changed.
    std::copy(text_.begin(), text_.end(), out);
    if (point_ < size_) {
        out[point_] = decimalSeparator;
    }
    return out + size_;
}

}  // namespace recolino
