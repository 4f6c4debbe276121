#include "shell/installed_files.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "shell/paths.h"

namespace recolino {

namespace {

std::string& CurrentInstalledFolder() {
    static std::string folder;
    return folder;
}

bool HoldsMatchingFile(std::string_view base, std::string_view subfolder, std::string_view mask) {
    if (base.empty()) {
        return false;
    }
    const std::string folder = ResolvePath(subfolder, base);
    for (const std::string& name : ListFiles(folder, mask)) {
        if (FileExists(folder + "/" + name)) {
            return true;
        }
    }
    return false;
}

/// Build folders lie in the source tree, one or two levels below it (build/src/recolino).
constexpr int kSourceTreeLevels = 3;

}  // namespace

std::string InstalledDataFolderFor(const std::string& executablePath) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::absolute(executablePath, error);
    if (error || executablePath.empty()) {
        return {};
    }
    const std::filesystem::path prefix = executable.parent_path().parent_path();
    const std::string folder = (prefix / "share" / "recolino").string();
    return DirectoryExists(folder) ? folder : std::string();
}

std::string ShippedDataFolderFor(const std::string& executablePath) {
    std::string installed = InstalledDataFolderFor(executablePath);
    if (executablePath.empty()) {
        return installed;
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(executablePath, error).parent_path();
    for (int level = 0; installed.empty() && !error && level < kSourceTreeLevels; ++level) {
        folder = folder.parent_path();
        if (FileExists((folder / "language" / "English.lng").string())) {
            return folder.string();
        }
    }
    return installed;
}

ProgramOrigin ProgramOriginFor(const std::string& executablePath) {
    if (!InstalledDataFolderFor(executablePath).empty()) {
        return {true, {}};
    }
    return {false, ShippedDataFolderFor(executablePath)};
}

const std::string& InstalledDataFolder() {
    return CurrentInstalledFolder();
}

void SetInstalledDataFolder(std::string folder) {
    CurrentInstalledFolder() = std::move(folder);
}

std::string ShippedFilesBase(std::string_view subfolder, std::string_view mask,
                             std::string_view programFolder, std::string_view installedFolder) {
    if (!HoldsMatchingFile(programFolder, subfolder, mask) &&
        HoldsMatchingFile(installedFolder, subfolder, mask)) {
        return std::string(installedFolder);
    }
    return std::string(programFolder);
}

std::string LanguageBase() {
    return ShippedFilesBase("language", "*.lng", ProgramFolder(), InstalledDataFolder());
}

std::string ManualBase() {
    return ShippedFilesBase("Doc", "*.html", ProgramFolder(), InstalledDataFolder());
}

std::string ManualFoldersText() {
    std::string text = ResolvePath("Doc", ProgramFolder());
    if (!InstalledDataFolder().empty()) {
        text += ", " + ResolvePath("Doc", InstalledDataFolder());
    }
    return text;
}

}  // namespace recolino
