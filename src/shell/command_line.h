#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// The part of a command line after the program path. A line starting with a double quote
/// loses that quote and, when another double quote follows, everything up to it and the one
/// character after it; otherwise the text from the first blank on (the blank included), or ""
/// when there is no blank.
std::string ArgumentText(std::string_view commandLine);

/// The blank-separated words of an argument text, read quote-aware (a quoted stretch is one
/// word, without its quotes); empty words are dropped.
std::vector<std::string> CommandWords(std::string_view argumentText);

/// Whether a word of the command line's argument text equals the switch, ignoring case.
bool HasSwitch(std::string_view commandLine, std::string_view name);

/// The command line text of a process started with argv: the program path, in double quotes
/// when it holds a blank, then the arguments joined by blanks as they are, so that
/// "-add 20.04.2004;...;Tatort am Sonntag" reads the same whether the shell passed it as one
/// argument or as several.
std::string JoinCommandLine(const std::vector<std::string>& argv);

}  // namespace recolino
