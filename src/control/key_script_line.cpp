#include "control/key_script_line.h"

#include "shell/numbers.h"
#include "shell/strings.h"

namespace recolino {

namespace {

/// A quoted parameter runs from the first to the last double quote; after it only a comma and a
/// wait may follow.
void SplitQuotedArgument(KeyScriptLine& line) {
    const std::size_t close = line.argument.rfind('"');
    if (close == 0) {
        line.error = "open quote in line ";
        return;
    }
    line.parameter = line.argument.substr(0, close + 1);
    const std::string rest = Trim(std::string_view(line.argument).substr(close + 1));
    if (rest.size() > 1 && rest.front() == ',') {
        line.wait = Trim(std::string_view(rest).substr(1));
    } else if (!rest.empty()) {
        line.error = "bad parameter in line ";
    }
}

/// Unquoted: parameter and wait are split at the first comma and not trimmed.
void SplitPlainArgument(KeyScriptLine& line) {
    const std::size_t comma = line.argument.find(',');
    if (comma == std::string::npos) {
        line.parameter = line.argument;
        return;
    }
    line.parameter = line.argument.substr(0, comma);
    line.wait = line.argument.substr(comma + 1);
}

}  // namespace

std::optional<KeyScriptLine> SplitKeyScriptLine(std::string_view text) {
    const std::string trimmed = Trim(text);
    if (trimmed.empty() || trimmed.front() == ';') {
        return std::nullopt;
    }
    KeyScriptLine line;
    const std::size_t blank = trimmed.find(' ');
    line.command = ToLower(trimmed.substr(0, blank));
    if (blank != std::string::npos) {
        line.argument = trimmed.substr(blank + 1);
    }
    if (!line.argument.empty() && line.argument.front() == '"') {
        SplitQuotedArgument(line);
    } else {
        SplitPlainArgument(line);
    }
    return line;
}

bool IsValidWait(std::string_view wait) {
    return wait.empty() || IsInteger(wait);
}

}  // namespace recolino
