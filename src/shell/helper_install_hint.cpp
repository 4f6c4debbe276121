#include "shell/helper_install_hint.h"

#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

std::string HelperInstallHint(const ProgramOrigin& origin) {
    if (origin.installed) {
        return TL("Helper.Txt.InstalledByPackage",
                  "Das Paket recolino richtet das Hilfsprogramm bei der Installation selbst ein; "
                  "von Hand ist nichts zu tun. Fehlt es trotzdem, das Paket neu installieren: "
                  "sudo apt-get install --reinstall recolino");
    }
    if (origin.sourceFolder.empty()) {
        return TL("Helper.Txt.InstallFromSources",
                  "Im Quellordner von Recolino in einem Terminal ausführen: "
                  "sudo ./run.sh --install-helper");
    }
    return FormatText(TL("Helper.Txt.InstallFromSourceFolder",
                         "Im Quellordner %s in einem Terminal ausführen: "
                         "sudo ./run.sh --install-helper"),
                      {origin.sourceFolder});
}

}  // namespace recolino
