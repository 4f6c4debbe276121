#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "control/process_services.h"

namespace recolino {

/// How a grabber run ended.
enum class GrabberOutcome {
    Finished,  ///< it ended by itself with status 0 and wrote something into Output
    Failed,    ///< it ended with another status, or a signal ended it
    Cut,       ///< it was ended before it was done
    NoOutput,  ///< it ended with status 0 but wrote nothing
};

/// One run of a grabber. Only a Finished run leaves its output behind, for the caller to
/// accept once it has read it (AcceptGrabberOutput) or to drop.
struct GrabberRun {
    GrabberOutcome outcome = GrabberOutcome::NoOutput;
    platform::ProcessEnd end;
    std::string output;     ///< the file beside the target that holds its output
    std::string errorTail;  ///< the last lines it wrote to its standard error, " | " between
};

/// Runs an XMLTV grabber command line (program, blank, parameters; never through a shell) with
/// its standard output going to a new file beside target and its standard error to another,
/// whose last lines the run keeps. A program named without a folder is looked up in PATH, one
/// with a folder is resolved against the program folder. keepWaiting is asked before each wait
/// of one second; when it says no, the grabber is ended. target itself is never touched, so a
/// failed or cut-off run never costs the last good guide file. Throws std::runtime_error when
/// the grabber cannot be started.
GrabberRun RunXmlTvGrabber(const ProcessServices& services, std::string_view commandLine,
                           const std::string& target, const std::function<bool()>& keepWaiting);

/// Moves the run's output over target; throws std::runtime_error when that fails.
void AcceptGrabberOutput(const GrabberRun& run, const std::string& target);
/// Deletes the run's output.
void DropGrabberOutput(const GrabberRun& run);

}  // namespace recolino
