#pragma once

#include <string>
#include <vector>

namespace recolino::platform {

/// What to start: the program file and its arguments, never a shell command line.
struct SpawnRequest {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingDirectory;  ///< empty: inherit the caller's
    std::string outputFile;        ///< empty: inherit standard output; else created or truncated
    bool errorsToOutput = false;   ///< standard error goes to outputFile as well
};

struct SpawnResult {
    bool started = false;
    int processId = 0;
    std::string error;              ///< the system's reason when not started
    bool outputFileFailed = false;  ///< the output file could not be created; nothing started
};

/// How a child ended; known only once it has ended and only for processes started here.
struct ProcessExit {
    bool known = false;
    int exitCode = 0;  ///< when it returned from main or called exit
    int signal = 0;    ///< the signal that ended it; 0 when it exited
};

/// A running process as seen in the system's process table.
struct ProcessEntry {
    int processId = 0;
    std::string executable;  ///< path of the program file (or its name when the path is hidden)
};

/// Starting and ending programs. Process ids are the system's; 0 is never a process.
class ProcessApi {
  public:
    virtual ~ProcessApi() = default;

    virtual SpawnResult Spawn(const SpawnRequest& request) = 0;
    virtual bool IsRunning(int processId) = 0;
    /// Asks the program to end (the "quit message").
    virtual void RequestQuit(int processId) = 0;
    /// Ends the program at once.
    virtual void Terminate(int processId) = 0;
    /// Interrupts the program as Ctrl+C in a terminal does; command-line recorders finish
    /// their files on it.
    virtual void Interrupt(int processId) = 0;
    /// How the process ended; not known while it runs.
    virtual ProcessExit ExitOf(int processId) = 0;
    /// The caller no longer watches this process; it may keep running on its own.
    virtual void Forget(int processId) = 0;
    virtual std::vector<ProcessEntry> ListProcesses() = 0;
};

}  // namespace recolino::platform
