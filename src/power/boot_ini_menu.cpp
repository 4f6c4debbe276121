#include "power/boot_ini_menu.h"

#include "shell/paths.h"
#include "shell/strings.h"

namespace recolino {

namespace {

constexpr std::string_view kSystems = "Operating Systems";

/// The part from the first backslash on; the whole text when it has none.
std::string_view FolderPart(std::string_view bootPath) {
    const std::size_t slash = bootPath.find('\\');
    return slash == std::string_view::npos ? bootPath : bootPath.substr(slash);
}

}  // namespace

TBootIniMenu::TBootIniMenu(std::string path, std::string runningWindowsFolder)
    : path_(std::move(path)), runningWindowsFolder_(std::move(runningWindowsFolder)) {}

bool TBootIniMenu::Load(IniFile& ini) const {
    return FileExists(path_) && ini.Load(path_);
}

std::vector<platform::BootEntry> TBootIniMenu::Entries() {
    IniFile ini;
    std::vector<platform::BootEntry> entries;
    if (Load(ini)) {
        for (const std::string& key : ini.Keys(kSystems)) {
            entries.push_back({key, ini.ReadString(kSystems, key, "")});
        }
    }
    return entries;
}

bool TBootIniMenu::IsBootEntry(std::string_view key) {
    IniFile ini;
    return !key.empty() && Load(ini) && ini.ValueExists(kSystems, key);
}

bool TBootIniMenu::SetBootDefault(std::string_view key) {
    IniFile ini;
    if (key.empty() || !Load(ini) || ini.ReadString(kSystems, key, "").empty()) {
        return false;
    }
    ini.WriteString("Boot Loader", "Default", key);
    return ini.Save(path_);
}

std::optional<bool> TBootIniMenu::IsRunning(std::string_view key) {
    if (runningWindowsFolder_.empty()) {
        return std::nullopt;
    }
    return EqualsIgnoreCase(FolderPart(key), FolderPart(runningWindowsFolder_));
}

}  // namespace recolino
