#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/instance_channel.h"

namespace recolino {

enum class StartMode {
    ParameterInfo,  ///< -? or /?: show the parameter text and end
    Uninstall,      ///< -uninstall: the clean-up, then end
    Normal,
};

/// The mode the switches of a command line (program path first) ask for.
StartMode ChooseStartMode(std::string_view commandLine);

/// What this start hands to a running copy: for "-dde-poke <text>" the poke text (further
/// arguments joined to it by blanks), otherwise the whole command line. argv is the process's
/// arguments, program path first.
platform::InstanceMessage InstanceMessageFor(const std::vector<std::string>& argv);

enum class ClaimOutcome {
    RunningCopy,  ///< no copy ran: this process goes on as the running copy
    HandedOver,   ///< the running copy carried the message out; this process ends
    Declined,     ///< the running copy took the message in but refused its command; this ends
    Failed,       ///< a copy runs but the message did not reach it; this process ends in error
};

/// The single-instance rule at start: becomes the running copy or hands the message to the copy
/// that runs, logging what happened; what the running copy says it did goes to stdout, a failed
/// hand-over to stderr. Never a second
/// running copy beside one that runs. arguments: the command line less the program path.
/// Throws std::runtime_error when the channel cannot be set up.
ClaimOutcome ClaimSingleInstance(platform::InstanceChannel& channel,
                                 const platform::InstanceMessage& message,
                                 std::string_view arguments);

/// How a start that handed its message over ends: 0 carried out, 1 refused by the running
/// copy, 2 not handed over.
int LaterStartExitStatus(ClaimOutcome outcome);

}  // namespace recolino
