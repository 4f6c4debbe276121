#pragma once

#include <cstddef>
#include <string_view>

namespace recolino {

/// The longest texts a guide row keeps: channel names and titles as their columns hold them
/// (in characters), descriptions to a size no broadcast needs (in bytes). Sources cut longer
/// texts at a whole UTF-8 character.
constexpr std::size_t kMaxChannelChars = 50;
constexpr std::size_t kMaxTitleChars = 255;
constexpr std::size_t kMaxDescriptionBytes = 64 * 1024;

/// The start of the UTF-8 text of at most maxChars characters.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxChars);

/// The longest start of the text that ends with a whole character; a text cut at a byte limit
/// may end inside one.
std::string_view WithoutBrokenTail(std::string_view text);

/// The start of the UTF-8 text of at most maxBytes bytes, ending with a whole character.
std::string_view Utf8PrefixBytes(std::string_view text, std::size_t maxBytes);

}  // namespace recolino
