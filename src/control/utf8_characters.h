#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// The characters of a UTF-8 text, each as its own (1 to 4 byte) text. A byte that does not
/// start a valid sequence counts as one character on its own.
std::vector<std::string> Utf8Characters(std::string_view text);

/// The code point when the text is exactly one character (an invalid byte reads as Latin-1).
std::optional<char32_t> SingleCharacter(std::string_view text);

}  // namespace recolino
