#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// Splits a program's parameter text into arguments, never through a shell: blanks separate,
/// double quotes group (anywhere in an argument, two double quotes inside a quoted stretch give
/// one), so "-o \"My Film.avi\"" gives -o and My Film.avi. A quoted empty text is an argument.
std::vector<std::string> SplitCommandArguments(std::string_view text);

}  // namespace recolino
