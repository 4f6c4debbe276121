#pragma once

#include <string_view>

namespace recolino {

/// Jet's LIKE on UTF-8 text: "%" any run of characters, "_" exactly one, every other character
/// compared after Unicode case folding, so 'Ärger' LIKE 'ä%'. escape (0: none) makes the next
/// pattern character literal.
bool JetLikeMatch(std::string_view text, std::string_view pattern, char32_t escape = 0);

}  // namespace recolino
