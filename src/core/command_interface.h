#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/instance_channel.h"
#include "shell/date_time.h"

namespace recolino {

namespace platform {
class Clock;
}  // namespace platform

class ChannelTable;
class PowerSteps;
class TDvrJobList;
struct RecorderSettings;

/// What the commands act on. The recorder and the main window supply it; the functions may be
/// empty while there is nothing to call (no main window yet).
struct CommandContext {
    TDvrJobList& jobs;
    const ChannelTable& channels;
    const RecorderSettings& settings;
    const platform::Clock& clock;
    PowerSteps& power;
    std::string ownCommandLine;  ///< this process's command line, program path first
    std::function<void()> removeIoDriver;
    std::function<void()> jobsChanged;  ///< refresh the job list view, flash "LINO_TVGJOBOK"
    std::function<void()> beep;
    /// The first job is being started or runs: a -del must leave it (as the main window does).
    std::function<bool()> headInUse;
};

/// The text commands that reach the program from outside: its own command line, the command
/// lines of later starts and the pokes of guide programs.
///   -add startDate;startTime;stopDate;stopTime;channel;name   plans a once-job
///   -del startDate;startTime[;...]                             deletes the job starting then
///   -restart, -restart_SecOS, -reactivation, -RemoveIodriver, -minimize (own command line only)
/// Errors are shown in self-closing error boxes and change nothing. Each run gives what it did,
/// in words, as the answer to a later start that sent the command.
class CommandInterface {
  public:
    explicit CommandInterface(CommandContext context);

    /// Runs one command line (program path first); an empty text runs the own command line.
    /// Refused: a -add or -del that changed nothing, with the reason.
    platform::InstanceAnswer ProcessCommandLine(std::string_view commandLine);
    /// A poke of "Beginn", "Dauer", "Sender" and "Sendung" lines runs as "-add".
    platform::InstanceAnswer TextDDEChange(std::string_view pokeText);
    /// A message of a later start, by its kind.
    platform::InstanceAnswer ProcessInstanceMessage(const platform::InstanceMessage& message);

    /// The switch is a word of the own command line (ignoring case).
    bool HasSwitch(std::string_view name) const;
    /// -minimize was given; the main window minimises itself to the tray when activated.
    bool StartMinimized() const { return startMinimized_; }

  private:
    /// Set when the command must not go on: shown already, and the sender's answer.
    using Refusal = std::optional<platform::InstanceAnswer>;

    platform::InstanceAnswer AddCommand(std::string_view command);
    platform::InstanceAnswer DeleteCommand(std::string_view command);
    void EvaluateSwitches();
    /// Date field n and time field n + 1 of the command; refused naming the field that cannot
    /// be read.
    Refusal ReadMoment(std::string_view command, int dateField, TDateTime& moment) const;
    void ReportFieldCount(std::string_view command) const;
    Refusal RefuseUnknownChannel(int channel, const std::string& channelName) const;
    Refusal RefuseStopBeforeStart(TDateTime start, TDateTime stop) const;
    Refusal RefusePast(TDateTime stop) const;
    /// A collision with another job, or the same job planned already.
    Refusal RefuseAdd(int channel, TDateTime start, TDateTime stop) const;
    void NotifyJobsChanged() const;

    CommandContext context_;
    bool startMinimized_ = false;
};

}  // namespace recolino
