#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// Blanks are the space and every control character.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
/// Trim without a copy: the part of the text between the blanks at its ends.
std::string_view TrimView(std::string_view text);

/// Case folding for UTF-8 text: ASCII letters and the German umlauts (ÄÖÜ / äöü).
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
/// Byte position of the first case-insensitive occurrence at or after start, or npos.
std::size_t FindIgnoreCase(std::string_view text, std::string_view what, std::size_t start = 0);

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
/// The text with every CR and LF turned into a blank: what goes into one line of a file must
/// not start another one (names from commands and the guide end up in files).
std::string OneLine(std::string_view text);
/// Splits on every occurrence of the separator; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

/// printf-style formatting into a std::string, for the message texts with %s and %d.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Replaces the first "%s" / "%d" placeholders in turn with the given texts, leaving other text
/// as it is; safe with texts that come from translation files (no printf on outside input).
std::string FormatText(std::string_view pattern, const std::vector<std::string>& values);

}  // namespace recolino
