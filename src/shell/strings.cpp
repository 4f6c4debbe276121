#include "shell/strings.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace recolino {

namespace {

/// Blanks in the Delphi sense: every control character and the space.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

constexpr char kUmlautLead = '\xC3';
/// Second bytes of Ä Ö Ü and ä ö ü in UTF-8 (lead byte 0xC3); lower = upper + 0x20.
constexpr unsigned char kUpperUmlauts[] = {0x84, 0x96, 0x9C};

bool IsUpperUmlautTail(unsigned char c) {
    for (const unsigned char umlaut : kUpperUmlauts) {
        if (c == umlaut) {
            return true;
        }
    }
    return false;
}

bool IsLowerUmlautTail(unsigned char c) {
    return IsUpperUmlautTail(static_cast<unsigned char>(c - 0x20));
}

/// Folds the case of ASCII letters and of the umlauts; every other byte stays, so byte
/// positions are the same in the folded text.
std::string FoldCase(std::string_view text, bool toUpper) {
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto c = static_cast<unsigned char>(result[i]);
        if (toUpper && c >= 'a' && c <= 'z') {
            result[i] = static_cast<char>(c - 0x20);
        } else if (!toUpper && c >= 'A' && c <= 'Z') {
            result[i] = static_cast<char>(c + 0x20);
        } else if (c == static_cast<unsigned char>(kUmlautLead) && i + 1 < result.size()) {
            const auto tail = static_cast<unsigned char>(result[i + 1]);
            if (toUpper && IsLowerUmlautTail(tail)) {
                result[++i] = static_cast<char>(tail - 0x20);
            } else if (!toUpper && IsUpperUmlautTail(tail)) {
                result[++i] = static_cast<char>(tail + 0x20);
            }
        }
    }
    return result;
}

std::string_view TrimLeftView(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) {
        ++start;
    }
    return text.substr(start);
}

std::string_view TrimRightView(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(0, end);
}

}  // namespace

std::string TrimLeft(std::string_view text) {
    return std::string(TrimLeftView(text));
}

std::string TrimRight(std::string_view text) {
    return std::string(TrimRightView(text));
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string_view TrimView(std::string_view text) {
    return TrimLeftView(TrimRightView(text));
}

std::string ToLower(std::string_view text) {
    return FoldCase(text, false);
}
std::string ToUpper(std::string_view text) {
    return FoldCase(text, true);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto lowerAscii = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == kUmlautLead || b[i] == kUmlautLead) {
            return ToLower(a) == ToLower(b);  // umlauts fold in pairs of bytes
        }
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::size_t FindIgnoreCase(std::string_view text, std::string_view what, std::size_t start) {
    if (start > text.size()) {
        return std::string_view::npos;
    }
    return ToLower(text).find(ToLower(what), start);
}

std::string OneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    if (what.empty()) {
        return std::string(text);
    }
    std::string result;
    std::size_t pos = 0;
    for (std::size_t found = text.find(what); found != std::string_view::npos;
         found = text.find(what, pos)) {
        result.append(text.substr(pos, found - pos)).append(with);
        pos = found + what.size();
    }
    return result.append(text.substr(pos));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t pos = 0;
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, pos)) {
        pieces.emplace_back(text.substr(pos, found - pos));
        pos = found + 1;
    }
    pieces.emplace_back(text.substr(pos));
    return pieces;
}

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string result;
    if (length > 0) {
        result.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(result.data(), result.size(), format, arguments);
        result.resize(static_cast<std::size_t>(length));
    }
    va_end(arguments);
    return result;
}

std::string FormatText(std::string_view pattern, const std::vector<std::string>& values) {
    std::string result;
    std::size_t next = 0;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const bool placeholder = pattern[pos] == '%' && pos + 1 < pattern.size() &&
                                 (pattern[pos + 1] == 's' || pattern[pos + 1] == 'd');
        if (placeholder && next < values.size()) {
            result += values[next++];
            pos += 2;
        } else {
            result += pattern[pos++];
        }
    }
    return result;
}

}  // namespace recolino
