#include "app/start_mode.h"

#include "shell/command_line.h"
#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr std::string_view kPokeSwitch = "-dde-poke";

void LogHandOver(std::string_view arguments) {
    if (arguments.empty()) {
        LogInfo(TL("LogInfo.LINOExitAlreadyRunning",
                   "Recolino läuft bereits, neue Instanz wird beendet"));
        return;
    }
    LogInfo(FormatText(TL("LogInfo.LINOExitParametersForwarded",
                          "Parameter \"%s\" an laufende Recolino-Instanz weitergeleitet"),
                       {std::string(arguments)}));
}

}  // namespace

StartMode ChooseStartMode(std::string_view commandLine) {
    if (HasSwitch(commandLine, "-?") || HasSwitch(commandLine, "/?"))
        return StartMode::ParameterInfo;
    if (HasSwitch(commandLine, "-uninstall"))
        return StartMode::Uninstall;
    return StartMode::Normal;
}

platform::InstanceMessage InstanceMessageFor(const std::vector<std::string>& argv) {
    if (argv.size() >= 3 && EqualsIgnoreCase(argv[1], kPokeSwitch)) {
        // The text belongs in one argument; split by an unquoting shell it still arrives whole
        // enough for the poke to name what it could not read.
        std::string text = argv[2];
        for (std::size_t n = 3; n < argv.size(); ++n)
            text += " " + argv[n];
        return {platform::InstanceMessageKind::DdePoke, text};
    }
    return {platform::InstanceMessageKind::CommandLine, JoinCommandLine(argv)};
}

bool ClaimSingleInstance(platform::InstanceChannel& channel,
                         const platform::InstanceMessage& message, std::string_view arguments) {
    const platform::InstanceRole role = channel.ClaimOrForward(message);
    if (role == platform::InstanceRole::First)
        return true;
    LogHandOver(arguments);
    return role == platform::InstanceRole::Refused;
}

}  // namespace recolino
