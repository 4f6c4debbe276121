#include "shell/command_line.h"

#include <algorithm>

#include "shell/fields.h"
#include "shell/strings.h"

namespace recolino {

namespace {

std::string ArgumentsAfterQuotedPath(std::string_view commandLine) {
    std::string_view rest = commandLine.substr(1);
    const std::size_t closingQuote = rest.find('"');
    if (closingQuote == std::string_view::npos)
        return std::string(rest);
    const std::size_t start = std::min(closingQuote + 2, rest.size());
    return std::string(rest.substr(start));
}

}  // namespace

std::string ArgumentText(std::string_view commandLine) {
    if (!commandLine.empty() && commandLine.front() == '"')
        return ArgumentsAfterQuotedPath(commandLine);
    const std::size_t blank = commandLine.find(' ');
    if (blank == std::string_view::npos)
        return {};
    return std::string(commandLine.substr(blank));
}

std::vector<std::string> CommandWords(std::string_view argumentText) {
    std::vector<std::string> words = SplitFields(argumentText, ' ');
    std::erase_if(words, [](const std::string& word) { return word.empty(); });
    return words;
}

bool HasSwitch(std::string_view commandLine, std::string_view name) {
    const std::vector<std::string> words = CommandWords(ArgumentText(commandLine));
    return std::any_of(words.begin(), words.end(),
                       [name](const std::string& word) { return EqualsIgnoreCase(word, name); });
}

std::string JoinCommandLine(const std::vector<std::string>& argv) {
    if (argv.empty())
        return {};
    const std::string& program = argv.front();
    std::string line = program.find(' ') == std::string::npos ? program : "\"" + program + "\"";
    for (std::size_t i = 1; i < argv.size(); ++i)
        line += " " + argv[i];
    return line;
}

}  // namespace recolino
