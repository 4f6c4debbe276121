#include "app/command_line_conventions.h"

#include <algorithm>
#include <array>

#include "app/command_line_help.h"
#include "app/executable_path.h"
#include "shell/command_line.h"
#include "shell/installed_files.h"
#include "shell/languages.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/settings_ini.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kSuccess = 0;

/// The program's own switches.
constexpr std::array<std::string_view, 11> kOwnSwitches = {"-?",
                                                           "/?",
                                                           "-uninstall",
                                                           "-restart",
                                                           "-restart_SecOS",
                                                           "-reactivation",
                                                           "-RemoveIodriver",
                                                           "-minimize",
                                                           "-h",
                                                           "--help",
                                                           "--version"};
/// Switches whose command is the rest of the text.
constexpr std::array<std::string_view, 3> kCommandSwitches = {"-add", "-del", "-dde-poke"};
/// The switches every Qt program takes (QApplication removes them before the program runs).
constexpr std::array<std::string_view, 15> kQtSwitches = {
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-display",         "-geometry",           "-name",          "-title",
    "-style",           "-stylesheet",         "-session",       "-reverse",
    "-qwindowgeometry", "-qwindowtitle",       "-qwindowicon"};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& names) {
    return std::any_of(names.begin(), names.end(),
                       [word](std::string_view name) { return EqualsIgnoreCase(word, name); });
}

/// The help text in the user's language: the translation the environment asks for, from the
/// program folder or the installation. The settings file is not read and nothing is logged.
std::string HelpText(const std::string& executablePath) {
    SetInstalledDataFolder(ShippedDataFolderFor(executablePath));
    SetProgramFolder(DetermineProgramFolder(executablePath));
    SetLanguageFile(ChooseLanguageFile({}, UserLanguageFromEnvironment(), LanguageBase()));
    return CommandLineHelpText();
}

}  // namespace

bool AsksStandardOption(const std::vector<std::string>& argv) {
    return argv.size() >= 2 && (argv[1] == "--version" || argv[1] == "--help" || argv[1] == "-h");
}

std::vector<std::string_view> ProgramSwitches() {
    std::vector<std::string_view> switches(kOwnSwitches.begin(), kOwnSwitches.end());
    switches.insert(switches.end(), kCommandSwitches.begin(), kCommandSwitches.end());
    return switches;
}

std::optional<int> RunStandardOption(const std::vector<std::string>& argv, std::ostream& out) {
    if (!AsksStandardOption(argv)) {
        return std::nullopt;
    }
    if (argv[1] == "--version") {
        out << "Recolino " << kProgramVersion << '\n';
    } else {
        out << HelpText(ExecutablePath(argv[0].c_str())) << '\n';
    }
    out.flush();
    return kSuccess;
}

std::vector<std::string> UnknownSwitches(std::string_view arguments) {
    std::vector<std::string> unknown;
    for (const std::string& word : CommandWords(arguments)) {
        if (IsOneOf(word, kCommandSwitches)) {
            break;
        }
        if (word.starts_with('-') && !IsOneOf(word, kOwnSwitches) && !IsOneOf(word, kQtSwitches)) {
            unknown.push_back(word);
        }
    }
    return unknown;
}

void LogUnknownSwitches(std::string_view arguments) {
    for (const std::string& word : UnknownSwitches(arguments)) {
        LogError(FormatText(
            TL("LogError.UnknownSwitch", "Unbekannter Parameter %s wird übergangen."), {word}));
    }
}

}  // namespace recolino
