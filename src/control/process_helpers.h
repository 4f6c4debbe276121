#pragma once

#include <string>
#include <string_view>

#include "control/process_services.h"

namespace recolino {

struct RunCommandResult {
    bool started = false;
    int processId = 0;
};

/// Starts a command line without a shell and does not watch the program afterwards. The first
/// word is the program (a leading double quote runs to the next one, otherwise up to the first
/// blank); the rest are its arguments; the program's folder is the working folder when it
/// exists. Waits up to 15000 ms for the program's window.
RunCommandResult RunCommandLine(const ProcessServices& services, std::string_view commandLine);

/// Ends every process whose executable file name (without folder, ignoring case) is the given
/// one; true when at least one matched.
bool KillProcessesByName(platform::ProcessApi& processes, std::string_view executableName);

/// How a program ended, for log lines: "Exit-Status 22", "Signal 9" (translated).
std::string DescribeProcessEnd(const platform::ProcessEnd& end);

/// Size in bytes of the file, or -1 when there is no such file.
long long FileSizeOf(const std::string& path);

}  // namespace recolino
