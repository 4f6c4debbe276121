#pragma once

#include <string>
#include <string_view>

namespace recolino {

/// The text stored under section and key in the current translation file, or the default;
/// then every "*|*" becomes CR LF. Messages use section "Misc".
std::string TL(std::string_view key, std::string_view germanDefault,
               std::string_view section = "Misc");

/// Makes the file at path (resolved against the program folder) the current translation.
/// A missing or unreadable file gives an empty translation, so every default applies; an empty
/// path means no file (the built-in German texts). The path is remembered as given.
void SetLanguageFile(std::string_view path);

/// The path the current translation was set with; empty when none is set.
std::string LanguageFile();

}  // namespace recolino
