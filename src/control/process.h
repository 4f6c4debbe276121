#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "control/process_services.h"

namespace recolino {

/// A started outside program. Freeing it ends the program (close request to its window, then
/// the quit request, then termination, each after up to 3000 ms) unless it was released.
class TProcess {
  public:
    /// Starts program with the parameter text (split into arguments, never given to a shell)
    /// in the program's folder, standard output into outputFile when one is given, and waits
    /// up to 15000 ms for its window. Throws std::runtime_error: the system's reason when the
    /// output file cannot be created, "Could not create process: " and the command line when
    /// the program cannot be started.
    /// workingDirectory: where the program runs instead of its own folder (empty: its folder).
    TProcess(const ProcessServices& services, std::string_view program, std::string_view outputFile,
             std::string_view parameters, std::string_view workingDirectory = {});
    ~TProcess();
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;

    bool IsRunning() const;
    /// True when the program has ended or ends within the time.
    bool WaitForExit(int milliseconds);
    /// The window found at the start while it lives, otherwise a fresh search (not remembered).
    platform::WindowId MainWindow() const;
    int ProcessId() const { return processId_; }
    /// Programs here have no separate thread to address; it is the process.
    int MainThreadId() const { return processId_; }
    /// The command line as it is shown in messages: program, one blank, parameters.
    const std::string& CommandLine() const { return commandLine_; }

    /// Frees the object and leaves the program running; nothing happens for a missing object.
    static void ReleaseWithoutClosing(std::unique_ptr<TProcess>& process);

  private:
    void Start(std::string_view program, std::string_view outputFile, std::string_view parameters,
               std::string_view workingDirectory);
    void EndProgram();
    bool CloseMainWindow();

    ProcessServices services_;
    std::string commandLine_;
    int processId_ = 0;
    platform::WindowId mainWindow_ = 0;
    bool closeOnFree_ = false;
};

}  // namespace recolino
