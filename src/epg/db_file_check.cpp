#include "epg/db_file_check.h"

#include <filesystem>
#include <system_error>

#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

std::string FreeName(const std::string& file) {
    std::string name = file + ".unreadable";
    for (int number = 2; std::filesystem::exists(name); ++number)
        name = file + ".unreadable-" + std::to_string(number);
    return name;
}

}  // namespace

std::string MoveUnreadableAside(const std::string& file) {
    const std::string aside = FreeName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        LogError(
            FormatText(TL("Dvr.Error.DbFileNotMoved",
                          "Datei %s ist keine Datenbank und konnte nicht umbenannt werden: %s"),
                       {file, error.message()}));
        return {};
    }
    LogError(FormatText(TL("Dvr.Error.DbFileMovedAside",
                           "Datei %s ist keine Datenbank - sie wurde in %s umbenannt"),
                        {file, aside}));
    return aside;
}

}  // namespace recolino
