#include "shell/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "shell/strings.h"

namespace recolino {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

template <typename Integer>
Integer ParseIntegerOr(std::string_view text, Integer fallback) {
    if (!IsInteger(text)) {
        return fallback;
    }
    // from_chars takes no "+".
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

/// Counts the digits from pos on and moves pos behind them.
std::size_t SkipDigits(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos - start;
}

void SkipSign(std::string_view text, std::size_t& pos) {
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
}

constexpr std::size_t kNoPoint = std::string_view::npos;

/// Checks "[sign] digits [sep digits] [e [sign] digits]" with at least one mantissa digit and
/// gives the position of the decimal separator (or point) in pointAt, kNoPoint without one.
bool IsDecimalNumber(std::string_view text, char decimalSeparator, std::size_t& pointAt) {
    std::size_t pos = 0;
    SkipSign(text, pos);
    std::size_t digits = SkipDigits(text, pos);
    pointAt = kNoPoint;
    if (pos < text.size() && (text[pos] == decimalSeparator || text[pos] == '.')) {
        pointAt = pos++;
        digits += SkipDigits(text, pos);
    }
    if (digits == 0) {
        return false;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        SkipSign(text, pos);
        if (SkipDigits(text, pos) == 0) {
            return false;
        }
    }
    return pos == text.size();
}

/// Reads a number checked by IsDecimalNumber whose separator is a point, without its "+":
/// from_chars reads no "+" and ignores the C locale, which a GUI toolkit may have changed.
bool ParseCheckedNumber(std::string_view text, double& value) {
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last;
}

char* WriteText(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

/// Delphi's general format shows exponents as "E-5" / "E15": no plus, no leading zeros.
char* WriteShortExponent(char* out, std::string_view text) {
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos) {
        return WriteText(out, text);
    }
    const bool negative = text[e + 1] == '-';
    std::size_t digits = e + 2;
    while (digits + 1 < text.size() && text[digits] == '0') {
        ++digits;
    }
    out = WriteText(out, text.substr(0, e));
    out = WriteText(out, negative ? "E-" : "E");
    return WriteText(out, text.substr(digits));
}

__extension__ typedef unsigned __int128 Wide;  // exact products of 53 and 47 bits

constexpr int kFifteenDigits = 15;
constexpr std::array<std::uint64_t, kFifteenDigits + 1> kPowersOfTen = [] {
    std::array<std::uint64_t, kFifteenDigits + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

/// Writes the count lowest decimal digits of value, zeros in front, so that they end at end;
/// two at a time from the right.
void WriteDigitsBefore(char* end, std::uint64_t value, int count) {
    static constexpr char kPairs[] =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243"
        "4445464748495051525354555657585960616263646566676869707172737475767778798081828384858687"
        "888990919293949596979899";
    constexpr std::uint64_t kHundred = 100;
    for (; count >= 2; count -= 2) {
        const std::size_t pair = 2 * static_cast<std::size_t>(value % kHundred);
        value /= kHundred;
        *--end = kPairs[pair + 1];
        *--end = kPairs[pair];
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + value % 10);
    }
}

/// Writes a value of 1 up to 10^15 with 15 significant digits in fixed form, trailing zeros
/// dropped, as to_chars' general format does, but straight from the binary value: the value
/// times 10^(15 - integer digits) rounded to the nearest whole number, in 128-bit integers.
/// Returns the end of the text; none, and nothing written, for other values, an exact tie or
/// a round-up to 16 digits: the caller leaves those to to_chars. The job file writes two day
/// numbers per job this way.
char* WriteFifteenDigitsFast(char* out, double value, char decimalSeparator) {
    const std::uint64_t limit = kPowersOfTen[kFifteenDigits];
    if (!(value >= 1.0 && value < static_cast<double>(limit))) {
        return nullptr;
    }
    auto whole = static_cast<std::uint64_t>(value);  // exact: the value has no more bits
    int integerDigits = 1;
    while (integerDigits < kFifteenDigits && whole >= kPowersOfTen[integerDigits]) {
        ++integerDigits;
    }
    // value = mantissa / 2^shift exactly; 3 <= shift <= 52 in this range, so the rounding
    // works on the low word of the product, and the digits (below 2^50) fit one word too.
    constexpr int kFractionBits = std::numeric_limits<double>::digits - 1;
    constexpr int kExponentBias = 1023;
    constexpr int kWordBits = 64;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << kFractionBits) - 1)) | (std::uint64_t{1} << kFractionBits);
    const int shift = kExponentBias + kFractionBits - static_cast<int>(bits >> kFractionBits);
    const Wide scaled = static_cast<Wide>(mantissa) * kPowersOfTen[kFifteenDigits - integerDigits];
    const auto low = static_cast<std::uint64_t>(scaled);
    const auto high = static_cast<std::uint64_t>(scaled >> kWordBits);
    std::uint64_t digits = (high << (kWordBits - shift)) | (low >> shift);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const std::uint64_t rest = low & ((half << 1) - 1);
    if (rest == half) {
        return nullptr;
    }
    if (rest > half) {
        ++digits;
    }
    if (digits >= limit) {
        return nullptr;
    }
    // digits >= 10^14: exactly fifteen of them. The integer part of the value is exact; what
    // the digits hold beyond it is the fraction, unless the rounding carried into it.
    const int fractionDigits = kFifteenDigits - integerDigits;
    const std::uint64_t unit = kPowersOfTen[fractionDigits];
    std::uint64_t fraction = digits - whole * unit;
    if (fraction >= unit) {
        ++whole;
        fraction -= unit;
    }
    WriteDigitsBefore(out + integerDigits, whole, integerDigits);
    out[integerDigits] = decimalSeparator;
    char* end = out + kFifteenDigits + 1;
    WriteDigitsBefore(end, fraction, fractionDigits);
    while (end[-1] == '0') {
        --end;  // stops at the separator at the latest
    }
    if (end == out + integerDigits + 1) {
        --end;  // a whole number: no separator
    }
    return end;
}

/// Half away from zero with the small bias that absorbs binary representation errors.
double RoundHalfAwayDouble(double value) {
    return std::trunc(value >= 0 ? value + 0.500000001 : value - 0.500000001);
}

}  // namespace

bool IsInteger(std::string_view text) {
    std::size_t pos = 0;
    SkipSign(text, pos);
    return SkipDigits(text, pos) > 0 && pos == text.size();
}

int StrToIntDef(std::string_view text, int fallback) {
    return ParseIntegerOr(text, fallback);
}

long long StrToInt64Def(std::string_view text, long long fallback) {
    return ParseIntegerOr(text, fallback);
}

bool TryStrToFloat(std::string_view text, double& result, char decimalSeparator) {
    text = TrimView(text);
    std::size_t pointAt = kNoPoint;
    if (!IsDecimalNumber(text, decimalSeparator, pointAt)) {
        return false;
    }
    double value = 0;
    bool parsed = false;
    if (pointAt == kNoPoint || text[pointAt] == '.') {
        parsed = ParseCheckedNumber(text, value);
    } else {
        // A copy with the point for from_chars; the day numbers of the job file fit the stack.
        constexpr std::size_t kShortNumber = 32;
        char shortCopy[kShortNumber];
        std::string longCopy;
        char* copy = shortCopy;
        if (text.size() > kShortNumber) {
            longCopy.resize(text.size());
            copy = longCopy.data();
        }
        text.copy(copy, text.size());
        copy[pointAt] = '.';
        parsed = ParseCheckedNumber(std::string_view(copy, text.size()), value);
    }
    if (parsed) {
        result = value;
    }
    return parsed;
}

double StrToFloatDef(std::string_view text, double fallback, char decimalSeparator) {
    double value = 0;
    return TryStrToFloat(text, value, decimalSeparator) ? value : fallback;
}

std::string FloatToStr(double value, char decimalSeparator) {
    char text[kMaxFloatChars];
    return std::string(text, WriteFloat(text, value, decimalSeparator));
}

char* WriteFloat(char* out, double value, char decimalSeparator) {
    if (std::isnan(value)) {
        return WriteText(out, "NAN");
    }
    if (std::isinf(value)) {
        return WriteText(out, value < 0 ? "-INF" : "INF");
    }
    if (value == 0) {
        *out = '0';  // also for -0.0
        return out + 1;
    }
    if (char* end = WriteFifteenDigitsFast(out, value, decimalSeparator)) {
        return end;
    }
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    char* const written =
        WriteShortExponent(out, std::string_view(buffer, error == std::errc() ? end : buffer));
    std::replace(out, written, '.', decimalSeparator);
    return written;
}

char* WriteInt(char* out, long long value) {
    return std::to_chars(out, out + kMaxIntChars, value).ptr;
}

std::string IntToStr(long long value) {
    return std::to_string(value);
}

bool FloatEqual(double a, double b, int digits) {
    return std::fabs(a - b) < std::pow(10.0, -digits);
}

long long RoundHalfAway(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = RoundHalfAwayDouble(value);
    // Beyond the range of long long the conversion would be undefined: saturate instead.
    constexpr double kLimit = 9223372036854775807.0;
    if (rounded >= kLimit) {
        return std::numeric_limits<long long>::max();
    }
    if (rounded <= -kLimit) {
        return std::numeric_limits<long long>::min();
    }
    return static_cast<long long>(rounded);
}

double RoundToStep(double value, int n) {
    double factor = static_cast<double>(n);
    if (n == 2) {
        factor = 100.0;
    } else if (n <= 20 || n % 10 != 0) {
        factor = std::pow(10.0, n);
    }
    return RoundHalfAwayDouble(value * factor) / factor;
}

}  // namespace recolino
