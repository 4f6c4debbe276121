#include "app/uninstall.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/instance_channel.h"
#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

void RunStep(const std::function<void()>& step) {
    if (step)
        step();
}

/// The file's size, or nothing when it is missing or not a plain file.
std::optional<std::uintmax_t> PlainFileSize(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    return size;
}

void DeleteCatalogue(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::remove(path, error)) {
        LogError(FormatText(TL("LogError.Uninstall.CatalogueNotDeleted",
                               "Aufnahme-DB %s konnte nicht gelöscht werden: %s"),
                            {path, error.message()}));
    }
}

}  // namespace

void CleanUpCatalogue(const std::string& catalogueFile) {
    const std::optional<std::uintmax_t> size = PlainFileSize(catalogueFile);
    if (!size)
        return;
    if (*size > kEmptyCatalogueBytes) {
        LogInfo(FormatText(TL("LogInfo.Uninstall.CatalogueNotCompacted",
                              "Aufnahme-DB %s nicht komprimiert: keine Datenbankanbindung"),
                           {catalogueFile}));
    }
    if (*size < kEmptyCatalogueBytes)
        DeleteCatalogue(catalogueFile);
}

void RunUninstall(const UninstallSteps& steps, platform::InstanceChannel& channel,
                  const std::string& catalogueFile) {
    RunStep(steps.removeAddOnRegistration);
    RunStep(steps.removeIoDriver);
    if (!channel.RunWhileAlone([&catalogueFile] { CleanUpCatalogue(catalogueFile); })) {
        LogInfo(TL("LogInfo.Uninstall.CopyRunning",
                   "Recolino läuft noch - Aufnahme-DB bleibt unverändert"));
    }
}

}  // namespace recolino
