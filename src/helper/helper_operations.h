#pragma once

#include "platform/linux/helper_command.h"

namespace recolino::helper {

/// Exit codes of recolino-helper.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;      ///< the system refused the operation (message on stderr)
inline constexpr int kBadCommand = 2;  ///< the arguments are not a valid command
inline constexpr int kUnknownEntry = 3;

/// Carries out a validated command; returns the exit code. Paths are fixed here, never taken
/// from the caller.
int Execute(const platform::HelperCommand& command);

}  // namespace recolino::helper
