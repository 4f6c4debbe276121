#pragma once

#include <string>

#include "control/command_stop.h"
#include "control/command_template.h"
#include "platform/clock.h"
#include "platform/process_api.h"

namespace recolino {

/// One run of a command-line program for a job: the template split into words without a
/// shell, started in a folder, its standard output and error going to a log file. What goes
/// wrong is logged with the last lines of that log.
class CommandRun {
  public:
    CommandRun(platform::ProcessApi& processes, platform::Clock& clock)
        : processes_(processes), clock_(clock) {}
    ~CommandRun();
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;

    /// False, with an error logged, when the template cannot be split or the program cannot be
    /// started. A program named without "/" is looked up on PATH; one with a folder but not
    /// starting with "/" is resolved against the program folder.
    bool Start(std::string_view commandTemplate, const CommandPlaceholders& placeholders,
               const std::string& folder, const std::string& logFile);
    bool IsRunning() const;
    /// Waits up to the given time for the program to end by itself; true when it has.
    bool WaitForEnd(int milliseconds);
    /// The stop sequence; a program that needed more than the interrupt is logged as an error.
    void Stop();
    /// Logs an end by a non-zero exit code or a signal as an error, with the last lines of the
    /// log; true when the program ended with exit code 0.
    bool ReportEnd();
    /// The program no longer runs (or never did): forget it.
    void Clear() { processId_ = 0; }
    bool Active() const { return processId_ != 0; }
    /// How the ended program ended ("1", "Signal 9"); "?" when not known.
    std::string EndStatus() const;

  private:
    std::string LastLogLines() const;
    void LogFailure(const std::string& how);

    platform::ProcessApi& processes_;
    platform::Clock& clock_;
    int processId_ = 0;
    std::string program_;
    std::string logFile_;
};

}  // namespace recolino
