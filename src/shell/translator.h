#pragma once

#include <string>
#include <string_view>

namespace recolino {

/// The text stored under section and key in the current translation file, or the default;
/// then every "*|*" becomes CR LF. Messages use section "Misc".
std::string TL(std::string_view key, std::string_view germanDefault,
               std::string_view section = "Misc");

}  // namespace recolino
