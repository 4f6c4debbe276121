#pragma once

#include <string>

#include "app/signal_catcher.h"

namespace recolino {

/// The translated parameter text of -? and /?, lines separated by "\n".
std::string ParameterInfoText();

/// Shows the parameter text in a plain message box, and writes it to standard output for a
/// shell. Without a display there is no box. Returns when the box is closed or on SIGTERM or
/// SIGINT (caught by caughtSignals). argc and argv are the process's, for the Qt application.
void ShowParameterInfo(int& argc, char** argv, SignalCatcher& caughtSignals);

}  // namespace recolino
