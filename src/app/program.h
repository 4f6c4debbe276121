#pragma once

namespace recolino {

/// The whole program: start-up, the mode the command line asks for, the single-instance rule,
/// the main window, and the process end. The process's exit code.
int RunProgram(int argc, char** argv);

}  // namespace recolino
