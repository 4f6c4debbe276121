#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// The platform's conventions as the first argument: "--help" (or "-h") writes the parameters and
/// "--version" the program's version to out. The exit status when argv asks for one of them
/// (the program then ends at once: no window, no display, no running copy asked); nothing
/// otherwise. argv: the process's arguments, program path first.
std::optional<int> RunStandardOption(const std::vector<std::string>& argv, std::ostream& out);
/// Whether argv asks for one of those conventions.
bool AsksStandardOption(const std::vector<std::string>& argv);

/// Every switch the program itself takes, as written in the help.
std::vector<std::string_view> ProgramSwitches();

/// The switches of an argument text (the command line less the program path) that neither this
/// program nor Qt knows, in their order. The text after -add, -del and -dde-poke is their
/// command and not looked at.
std::vector<std::string> UnknownSwitches(std::string_view arguments);

/// Logs each unknown switch of the argument text as an error; the start goes on.
void LogUnknownSwitches(std::string_view arguments);

}  // namespace recolino
