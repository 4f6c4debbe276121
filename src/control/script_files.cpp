#include "control/script_files.h"

#include <optional>

#include "control/default_scripts.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/text_file.h"

namespace recolino {

namespace {

/// The lines of the file when it exists and can be read.
std::optional<std::vector<std::string>> ReadScript(const std::string& path) {
    if (path.empty() || !FileExists(path)) {
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> lines = ReadTextLines(path);
    if (!lines) {
        LogError("Key script cannot be read: " + path);
    }
    return lines;
}

/// The named script of the script folder, or the built-in one.
std::vector<std::string> NamedOrBuiltIn(const RecorderSettings& settings, const std::string& name,
                                        const std::vector<std::string>& builtIn) {
    if (!name.empty()) {
        if (auto lines = ReadScript(ScriptFolder(settings) + "/" + name)) {
            return *lines;
        }
    }
    return builtIn;
}

}  // namespace

std::string ScriptFolder(const RecorderSettings& settings) {
    return ResolvePath(settings.ScriptsFolder);
}

std::vector<std::string> LoadTunerScript(const RecorderSettings& settings) {
    return NamedOrBuiltIn(settings, settings.DefaultTunerScript, BuiltInTunerScript());
}

std::vector<std::string> LoadCaptureScript(const RecorderSettings& settings,
                                           const std::string& scriptPath) {
    if (auto lines = ReadScript(scriptPath)) {
        return *lines;
    }
    return NamedOrBuiltIn(settings, settings.DefaultCaptureScript, BuiltInCaptureScript());
}

void ListScripts(const RecorderSettings& settings, std::vector<std::string>& list) {
    list = ListFiles(ScriptFolder(settings), "*.vks");
}

}  // namespace recolino
