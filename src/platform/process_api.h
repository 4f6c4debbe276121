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
    std::string errorFile;         ///< empty: inherit standard error; else created or truncated
};

/// How a child process ended.
struct ProcessEnd {
    enum class Kind {
        Unknown,    ///< it runs, or it was never watched
        Exited,     ///< code is its exit status
        Signalled,  ///< code is the signal that ended it
    };
    Kind kind = Kind::Unknown;
    int code = 0;
};

struct SpawnResult {
    bool started = false;
    int processId = 0;
    std::string error;              ///< the system's reason when not started
    bool outputFileFailed = false;  ///< the output file could not be created; nothing started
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
    /// How a process started here ended; Unknown while it runs and after Forget.
    virtual ProcessEnd EndOf(int processId) = 0;
    /// Asks the program to end (the "quit message").
    virtual void RequestQuit(int processId) = 0;
    /// Ends the program at once.
    virtual void Terminate(int processId) = 0;
    /// Interrupts the program as Ctrl+C in a terminal does; command-line recorders finish
    /// their files on it.
    virtual void Interrupt(int processId) = 0;
    /// The caller no longer watches this process; it may keep running on its own.
    virtual void Forget(int processId) = 0;
    virtual std::vector<ProcessEntry> ListProcesses() = 0;
};

}  // namespace recolino::platform
