#include "shell/numbers.h"

#include <charconv>
#include <cmath>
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

/// Checks "[sign] digits [sep digits] [e [sign] digits]" with at least one mantissa digit and
/// returns the same text with "." as the decimal point, or "" when it is no number.
std::string NormalisedNumber(std::string_view text, char decimalSeparator) {
    std::string normalised(text);
    std::size_t pos = 0;
    SkipSign(text, pos);
    std::size_t digits = SkipDigits(text, pos);
    if (pos < text.size() && (text[pos] == decimalSeparator || text[pos] == '.')) {
        normalised[pos++] = '.';
        digits += SkipDigits(text, pos);
    }
    if (digits == 0) {
        return {};
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        SkipSign(text, pos);
        if (SkipDigits(text, pos) == 0) {
            return {};
        }
    }
    return pos == text.size() ? normalised : std::string();
}

/// Delphi's general format shows exponents as "E-5" / "E15": no plus, no leading zeros.
void AppendShortExponent(std::string& out, std::string_view text) {
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos) {
        out += text;
        return;
    }
    const bool negative = text[e + 1] == '-';
    std::size_t digits = e + 2;
    while (digits + 1 < text.size() && text[digits] == '0') {
        ++digits;
    }
    out.append(text.substr(0, e)).append(negative ? "E-" : "E").append(text.substr(digits));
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
    const std::string normalised = NormalisedNumber(Trim(text), decimalSeparator);
    if (normalised.empty()) {
        return false;
    }
    // from_chars reads no "+" and ignores the C locale, which a GUI toolkit may have changed.
    const std::size_t skip = normalised.front() == '+' ? 1 : 0;
    double value = 0;
    const char* first = normalised.data() + skip;
    const char* last = normalised.data() + normalised.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) {
        return false;
    }
    result = value;
    return true;
}

double StrToFloatDef(std::string_view text, double fallback, char decimalSeparator) {
    double value = 0;
    return TryStrToFloat(text, value, decimalSeparator) ? value : fallback;
}

std::string FloatToStr(double value, char decimalSeparator) {
    std::string text;
    AppendFloat(text, value, decimalSeparator);
    return text;
}

void AppendFloat(std::string& out, double value, char decimalSeparator) {
    if (std::isnan(value)) {
        out += "NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
        return;
    }
    if (value == 0) {
        out += '0';  // also for -0.0
        return;
    }
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    const std::size_t start = out.size();
    AppendShortExponent(out, std::string_view(buffer, error == std::errc() ? end : buffer));
    const std::size_t point = out.find('.', start);
    if (point != std::string::npos) {
        out[point] = decimalSeparator;
    }
}

void AppendInt(std::string& out, long long value) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, error == std::errc() ? end : buffer);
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
