#pragma once

#include <string>

namespace recolino {

/// The translated text of --help and -h: a usage line and every parameter the program takes,
/// each with readable placeholders and what it does; lines separated by "\n".
std::string CommandLineHelpText();

}  // namespace recolino
