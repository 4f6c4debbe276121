#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// The installed translations, as offered in the settings dialog: display names and the
/// matching relative file paths, in the same order.
struct LanguageList {
    std::vector<std::string> names;
    std::vector<std::string> files;
};

/// Lists "language/*.lng" below the program folder. A file's first line is its display name
/// (one leading ";" dropped); files whose first line has three characters or fewer are not
/// offered. File paths are "language\" and the lower-cased file name. Without a "Deutsch" or
/// "German" entry, "Deutsch" is added with "German.lng", which stands for the built-in texts.
LanguageList ListLanguages(std::string_view programFolder);

/// The language values found in the settings file.
struct LanguageSettings {
    std::optional<std::string> langFile;       ///< Settings / LangFile, when present
    std::optional<std::string> olderLangFile;  ///< DVR_SETUP / LangFile, the older place
};

/// The translation file to use at start-up; empty means the built-in German texts.
/// userLanguage is the user's language as the environment names it ("de_DE.UTF-8", "DEU").
std::string ChooseLanguageFile(const LanguageSettings& settings, std::string_view userLanguage,
                               std::string_view programFolder);

/// The user's language from LC_ALL, LC_MESSAGES or LANG (the first one set); may be empty.
std::string UserLanguageFromEnvironment();

/// The help file for the language file in use, relative to the program folder:
/// "Doc/Handbuch.html" or "Doc/Manual.html"; empty when neither is there.
std::string ChooseHelpFile(std::string_view languageFile, std::string_view programFolder);

/// The full path of the manual for the language file in use, from the program folder's "Doc"
/// or else the installed one; empty when there is none.
std::string ManualPath(std::string_view languageFile);

/// A stored translation path resolved against the folder holding the translations (the program
/// folder, or the installation's when the program folder has none). File names are matched
/// ignoring case when the exact name is missing, because the language list stores lower-cased
/// names and Linux file systems are case-sensitive.
std::string ResolveLanguagePath(std::string_view path);
std::string ResolveLanguagePath(std::string_view path, std::string_view programFolder);

}  // namespace recolino
