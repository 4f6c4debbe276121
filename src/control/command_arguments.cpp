#include "control/command_arguments.h"

namespace recolino {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

/// Reads one argument starting at pos (not a blank) and moves pos behind it.
std::string ReadArgument(std::string_view text, std::size_t& pos) {
    std::string argument;
    bool quoted = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '"') {
            const bool doubled = quoted && pos + 1 < text.size() && text[pos + 1] == '"';
            if (doubled) {
                argument += '"';
                ++pos;
            } else {
                quoted = !quoted;
            }
        } else if (IsBlank(c) && !quoted) {
            break;
        } else {
            argument += c;
        }
    }
    return argument;
}

}  // namespace

std::vector<std::string> SplitCommandArguments(std::string_view text) {
    std::vector<std::string> arguments;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (IsBlank(text[pos])) {
            ++pos;
        } else {
            arguments.push_back(ReadArgument(text, pos));
        }
    }
    return arguments;
}

}  // namespace recolino
