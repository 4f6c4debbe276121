#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace recolino {

/// The values a command template's placeholders stand for: a name without the "$" and its
/// value.
using CommandPlaceholders = std::vector<std::pair<std::string, std::string>>;

/// A command template split into words: the program first, then its arguments.
struct CommandWords {
    std::vector<std::string> words;
    std::string error;  ///< why the template cannot be split; the words are empty then
};

/// Splits a command template into words as a shell splits quoted words, but nothing is run,
/// globbed or expanded beyond the placeholders: blanks and tabs separate; '...' is taken
/// literally; "..." keeps blanks, and a backslash in it escapes only " \ $; outside quotes a
/// backslash keeps the next character. A placeholder ($Name, the name matched without regard
/// to case, the longest name winning) is replaced outside single quotes, inside the word it
/// stands in: its value is part of exactly one word whatever characters it holds, and a word
/// made only of an empty placeholder stays an empty word. An unknown $word is kept as written.
CommandWords SplitCommandTemplate(std::string_view text, const CommandPlaceholders& placeholders);

}  // namespace recolino
