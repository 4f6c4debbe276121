#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace recolino {

/// One line of a key script, split as the language reads it.
struct KeyScriptLine {
    std::string command;   ///< lower-cased text before the first blank
    std::string argument;  ///< everything after that blank
    std::string parameter;
    std::string wait;   ///< empty when none was given
    std::string error;  ///< a split error (text without the line index); the line is not run
};

/// Splits a script line; nothing for an empty line or a comment (first character ";").
std::optional<KeyScriptLine> SplitKeyScriptLine(std::string_view line);

/// Empty, or an optional sign followed by digits only.
bool IsValidWait(std::string_view wait);

}  // namespace recolino
