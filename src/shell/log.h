#pragma once

#include <string_view>

namespace recolino {

/// A line in the program log; nothing happens while no log exists.
void LogInfo(std::string_view text);
/// An entry in the error log (and the program log); nothing happens while no log exists.
void LogError(std::string_view text);

}  // namespace recolino
