#pragma once

#include <string>
#include <string_view>

namespace recolino {

/// What a poke text of name=value lines ("Beginn", "Dauer", "Sender", "Sendung") asks for.
struct PokeCommand {
    /// "DoRecord -add d.m.yyyy;h:n;dd.mm.yyyy;hh:nn;channel;title" when the values could be read.
    std::string commandLine;
    /// Otherwise the name of the first value that could not be read ("Beginn" or "Dauer").
    std::string badValue;
    std::string badText;  ///< and what it held
};

/// Turns a poke text into the command that ProcessCommandLine runs. "Beginn" holds
/// yyyymmddhhnn in its first ";"-field, "Dauer" the length in whole minutes; of "Sender" and
/// "Sendung" the first ";"-field is taken. Names compare ignoring case; lines end in LF or CR LF.
PokeCommand CommandFromPoke(std::string_view pokeText);

}  // namespace recolino
