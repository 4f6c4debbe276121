#include "app/start_mode.h"

#include "app/console_output.h"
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

/// Logged as an error and written to stderr: the sender's caller must learn it.
void ReportFailedHandOver(std::string_view arguments) {
    const std::string text =
        arguments.empty()
            ? TL("LogError.LINOExitCopyNotAnswering",
                 "Recolino läuft bereits, antwortet aber nicht - neue Instanz wird beendet")
            : FormatText(TL("LogError.LINOExitParametersNotForwarded",
                            "Parameter \"%s\" konnten nicht an die laufende Recolino-Instanz "
                            "übergeben werden"),
                         {std::string(arguments)});
    LogError(text);
    PrintErrorLine(text);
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

ClaimOutcome ClaimSingleInstance(platform::InstanceChannel& channel,
                                 const platform::InstanceMessage& message,
                                 std::string_view arguments) {
    platform::InstanceAnswer answer;
    switch (channel.ClaimOrForward(message, &answer)) {
        case platform::InstanceRole::First:
            return ClaimOutcome::RunningCopy;
        case platform::InstanceRole::Forwarded:
            LogHandOver(arguments);
            if (!answer.text.empty())
                PrintLine(answer.text);
            return answer.outcome == platform::InstanceOutcome::Refused ? ClaimOutcome::Declined
                                                                        : ClaimOutcome::HandedOver;
        case platform::InstanceRole::LockTimeout:
            // Nothing was sent: only a start without a message to hand over ends quietly.
            if (arguments.empty()) {
                LogHandOver(arguments);
                return ClaimOutcome::HandedOver;
            }
            break;
        case platform::InstanceRole::Refused:
            break;
    }
    ReportFailedHandOver(arguments);
    return ClaimOutcome::Failed;
}

int LaterStartExitStatus(ClaimOutcome outcome) {
    switch (outcome) {
        case ClaimOutcome::Declined:
            return 1;
        case ClaimOutcome::Failed:
            return 2;
        case ClaimOutcome::RunningCopy:
        case ClaimOutcome::HandedOver:
            break;
    }
    return 0;
}

}  // namespace recolino
