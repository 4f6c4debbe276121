#include "shell/languages.h"

#include <algorithm>
#include <cstdlib>

#include "shell/installed_files.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/text_file.h"

namespace recolino {
namespace {

constexpr std::string_view kLanguageFolder = "language\\";
constexpr std::string_view kGermanFile = "language\\German.lng";
constexpr std::string_view kEnglishFile = "language\\English.lng";
constexpr std::string_view kHandbook = "Doc/Handbuch.html";
constexpr std::string_view kManual = "Doc/Manual.html";
/// A name line this short marks a file that is not offered.
constexpr std::size_t kMaxHiddenNameLength = 3;

bool LanguageFileExists(std::string_view path, std::string_view programFolder) {
    return FileExists(ResolveLanguagePath(path, programFolder));
}

bool HasFolder(std::string_view path) {
    return path.find_first_of("\\/") != std::string_view::npos;
}

std::string InLanguageFolder(std::string_view path) {
    return std::string(kLanguageFolder) + std::string(path);
}

/// Step 4 of the choice: a file that does not exist is looked for in the language folder,
/// then English is taken, then the built-in texts.
std::string ExistingLanguageFile(const std::string& path, std::string_view programFolder) {
    if (LanguageFileExists(path, programFolder)) {
        return path;
    }
    if (LanguageFileExists(InLanguageFolder(path), programFolder)) {
        return InLanguageFolder(path);
    }
    if (LanguageFileExists(kEnglishFile, programFolder)) {
        return std::string(kEnglishFile);
    }
    return {};
}

/// The display name of a translation file, or nothing when it is not offered.
std::optional<std::string> DisplayName(const std::string& file) {
    std::optional<std::string> line = FileExists(file) ? ReadFirstLine(file) : std::nullopt;
    if (!line || line->size() <= kMaxHiddenNameLength) {
        return std::nullopt;
    }
    return line->front() == ';' ? line->substr(1) : *line;
}

bool ContainsName(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsGermanFile(std::string_view languageFile) {
    return EqualsIgnoreCase(ReplaceAll(languageFile, "\\", "/"),
                            ReplaceAll(kGermanFile, "\\", "/"));
}

/// German is built in: its file name stands for the built-in texts unless a file of that name
/// is installed, and never falls back to another language.
bool IsBuiltInGerman(const std::string& path, std::string_view programFolder) {
    const std::string inFolder = HasFolder(path) ? path : InLanguageFolder(path);
    return IsGermanFile(inFolder) && !LanguageFileExists(inFolder, programFolder);
}

}  // namespace

LanguageList ListLanguages(std::string_view programFolder) {
    LanguageList list;
    const std::string folder = ResolvePath("language", programFolder);
    for (const std::string& fileName : ListFiles(folder, "*.lng")) {
        if (std::optional<std::string> name = DisplayName(folder + "/" + fileName)) {
            list.names.push_back(*name);
            list.files.push_back(InLanguageFolder(ToLower(fileName)));
        }
    }
    if (!ContainsName(list.names, "Deutsch") && !ContainsName(list.names, "German")) {
        list.names.emplace_back("Deutsch");
        list.files.emplace_back("German.lng");
    }
    return list;
}

std::string ChooseLanguageFile(const LanguageSettings& settings, std::string_view userLanguage,
                               std::string_view programFolder) {
    const bool german = StartsWithIgnoreCase(userLanguage, "DE");
    std::string path = settings.langFile.value_or(std::string(german ? kGermanFile : kEnglishFile));
    if (!path.empty() && !HasFolder(path)) {
        path = InLanguageFolder(path);
    }
    if (settings.olderLangFile) {
        path = *settings.olderLangFile;
    }
    // An empty value is what the built-in texts are stored as.
    if (path.empty() || IsBuiltInGerman(path, programFolder)) {
        return {};
    }
    return ExistingLanguageFile(path, programFolder);
}

std::string UserLanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

std::string ChooseHelpFile(std::string_view languageFile, std::string_view programFolder) {
    const bool handbook = FileExists(ResolvePath(kHandbook, programFolder));
    const bool manual = FileExists(ResolvePath(kManual, programFolder));
    if (handbook && (IsGermanFile(languageFile) || languageFile.empty() || !manual)) {
        return std::string(kHandbook);
    }
    return manual ? std::string(kManual) : std::string();
}

std::string ManualPath(std::string_view languageFile) {
    const std::string base = ManualBase();
    const std::string file = ChooseHelpFile(languageFile, base);
    return file.empty() ? std::string() : ResolvePath(file, base);
}

std::string ResolveLanguagePath(std::string_view path) {
    return ResolveLanguagePath(path, LanguageBase());
}

std::string ResolveLanguagePath(std::string_view path, std::string_view programFolder) {
    std::string resolved = ResolvePath(path, programFolder);
    if (FileExists(resolved)) {
        return resolved;
    }
    const std::string folder = ExtractFileDir(resolved);
    const std::string name = ExtractFileName(resolved);
    for (const std::string& candidate : ListFiles(folder)) {
        if (EqualsIgnoreCase(candidate, name)) {
            return folder + "/" + candidate;
        }
    }
    return resolved;
}

}  // namespace recolino
