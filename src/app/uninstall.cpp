#include "app/uninstall.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "epg/db_error.h"
#include "epg/db_utilities.h"
#include "platform/instance_channel.h"
#include "recdb/file_facts.h"
#include "recdb/rec_db.h"
#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

void RunStep(const std::function<void()>& step) {
    if (step)
        step();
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
    const std::optional<std::int64_t> size = PlainFileSize(catalogueFile);
    if (!size)
        return;
    try {
        if (static_cast<std::uintmax_t>(*size) > kEmptyCatalogueBytes)
            CompactAccessDatabase(catalogueFile);
        // A small file may well hold recordings: only an empty table lets the file go.
        if (CatalogueIsEmpty(catalogueFile))
            DeleteCatalogue(catalogueFile);
    } catch (const DbError& error) {
        LogError(
            FormatText(TL("LogError.Uninstall.CatalogueKept", "Aufnahme-DB %s bleibt erhalten: %s"),
                       {catalogueFile, error.what()}));
    }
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
