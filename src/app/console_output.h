#pragma once

#include <string_view>

namespace recolino {

/// Writes the text and a line end to standard output or standard error and flushes it. Plain
/// C stdio on purpose: a program that never touches the C++ standard streams does not pay for
/// setting them up and their locale at every start.
void PrintLine(std::string_view text);
void PrintErrorLine(std::string_view text);

}  // namespace recolino
