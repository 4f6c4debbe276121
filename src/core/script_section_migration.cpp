#include "core/script_section_migration.h"

#include <algorithm>
#include <string>
#include <vector>

#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/text_file.h"
#include "shell/translator.h"

namespace recolino {

namespace {

// Key scripts are a few dozen lines; the bound keeps a damaged EndLineNum from exhausting memory.
constexpr int kMaxScriptLines = 100000;

struct ScriptSection {
    std::string_view section;
    std::string_view fileName;
    std::string RecorderSettings::*setting;
};

const ScriptSection kScriptSections[] = {
    {"TunerScript", "Default Tuner Script.vks", &RecorderSettings::DefaultTunerScript},
    {"CaptureScript", "Default Capture Script.vks", &RecorderSettings::DefaultCaptureScript},
};

std::vector<std::string> ScriptLines(const IniFile& ini, std::string_view section, int endLine) {
    std::vector<std::string> lines;
    for (int n = 0; n <= std::min(endLine, kMaxScriptLines - 1); ++n) {
        lines.push_back(ini.ReadString(section, IntToStr(n), ""));
    }
    return lines;
}

bool WriteScriptFile(const std::string& folder, std::string_view fileName,
                     const std::vector<std::string>& lines) {
    const std::string path = folder + "/" + std::string(fileName);
    if (ForceDirectories(folder) && WriteTextLines(path, lines)) {
        return true;
    }
    LogError(FormatText(
        TL("Dvr.Error.ScriptNotWritten", "Skriptdatei %s konnte nicht geschrieben werden"),
        {path}));
    return false;
}

bool MigrateScriptSection(IniFile& ini, const ScriptSection& script, RecorderSettings& settings) {
    const int endLine = ini.ReadInteger(script.section, "EndLineNum", 0);
    if (endLine <= 0 || !WriteScriptFile(ResolvePath(settings.ScriptsFolder), script.fileName,
                                         ScriptLines(ini, script.section, endLine))) {
        return false;
    }
    settings.*script.setting = script.fileName;
    ini.EraseSection(script.section);
    return true;
}

}  // namespace

bool MigrateScriptSections(IniFile& ini, RecorderSettings& settings) {
    bool changed = false;
    for (const ScriptSection& script : kScriptSections) {
        changed = MigrateScriptSection(ini, script, settings) || changed;
    }
    return changed;
}

}  // namespace recolino
