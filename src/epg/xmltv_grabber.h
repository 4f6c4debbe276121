#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "control/process_services.h"

namespace recolino {

/// How a grabber run ended.
enum class GrabberOutcome {
    Replaced,  ///< it ended by itself and its output is the new guide file
    Cut,       ///< it was ended before it was done; the old file stays
    NoOutput,  ///< it ended without output; the old file stays
};

/// Runs an XMLTV grabber command line (program, blank, parameters; never through a shell) with
/// its standard output going to a new file beside target. A program named without a folder is
/// looked up in PATH, one with a folder is resolved against the program folder. keepWaiting is
/// asked before each wait of one second; when it says no, the grabber is ended. Only complete
/// output replaces target, so a cut-off run never costs the last good guide file. Throws
/// std::runtime_error when the grabber cannot be started.
GrabberOutcome RunXmlTvGrabber(const ProcessServices& services, std::string_view commandLine,
                               const std::string& target, const std::function<bool()>& keepWaiting);

}  // namespace recolino
