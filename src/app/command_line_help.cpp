#include "app/command_line_help.h"

#include "shell/translator.h"

namespace recolino {

namespace {

struct HelpEntry {
    const char* usageKey;
    const char* usage;
    const char* descriptionKey;
    const char* description;
};

constexpr HelpEntry kEntries[] = {
    {"Main.Help.AddUsage", "-add TT.MM.JJJJ;HH:MM;TT.MM.JJJJ;HH:MM;SENDER;TITEL", "Main.Help.Add",
     "Aufnahme eintragen: Beginn, Ende, Sender und Titel"},
    {"Main.Help.DelUsage", "-del TT.MM.JJJJ;HH:MM", "Main.Help.Del",
     "die Aufnahme mit diesem Beginn löschen"},
    {"Main.Help.DdePokeUsage", "-dde-poke TEXT", "Main.Help.DdePoke",
     "Aufnahme aus einem Programmführer-Eintrag eintragen (Zeilen Beginn, Dauer, Sender, Titel)"},
    {"Main.Help.MinimizeUsage", "-minimize", "Main.Help.Minimize", "im Infobereich starten"},
    {"Main.Help.RestartUsage", "-restart", "Main.Help.Restart",
     "den Rechner in das Hauptsystem neu starten"},
    {"Main.Help.RestartSecOSUsage", "-restart_SecOS", "Main.Help.RestartSecOS",
     "den Rechner in das zweite System neu starten"},
    {"Main.Help.ReactivationUsage", "-reactivation", "Main.Help.Reactivation",
     "die Reaktivierung des Systems protokollieren"},
    {"Main.Help.RemoveIodriverUsage", "-RemoveIodriver", "Main.Help.RemoveIodriver",
     "den Zugriff auf die CMOS-Uhr entfernen"},
    {"Main.Help.UninstallUsage", "-uninstall", "Main.Help.Uninstall",
     "Programmführer-Anbindung und CMOS-Zugriff entfernen, leeren Katalog löschen"},
    {"Main.Help.ParameterInfoUsage", "-?, /?", "Main.Help.ParameterInfo",
     "die Parameter in einem Fenster zeigen"},
    {"Main.Help.HelpUsage", "-h, --help", "Main.Help.Help", "diese Hilfe zeigen"},
    {"Main.Help.VersionUsage", "--version", "Main.Help.Version", "die Version zeigen"},
};

}  // namespace

std::string CommandLineHelpText() {
    std::string text = TL("Main.Help.Usage", "Aufruf: recolino [PARAMETER]") + "\n";
    for (const HelpEntry& entry : kEntries) {
        text += "\n  " + TL(entry.usageKey, entry.usage) + "\n      " +
                TL(entry.descriptionKey, entry.description);
    }
    return text;
}

}  // namespace recolino
