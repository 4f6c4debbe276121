#include "core/command_interface.h"

#include <cmath>
#include <utility>

#include "core/channel_table.h"
#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "core/recorder_settings.h"
#include "core/recorder_steps.h"
#include "platform/clock.h"
#include "platform/instance_channel.h"
#include "shell/command_line.h"
#include "shell/dde_poke.h"
#include "shell/dvr_dialog.h"
#include "shell/fields.h"
#include "shell/format_date_time.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kAddFieldCount = 6;
constexpr int kFieldCountErrorSeconds = 10;
constexpr int kUnknownChannelSeconds = 15;
constexpr int kRefusalSeconds = 20;
constexpr long long kDeleteMatchSeconds = 120;

void ShowCommandError(std::string_view text, int seconds) {
    DvrError(text, seconds, true);
}

/// Shown in a self-closing error box, and the answer to a sender of the command.
platform::InstanceAnswer Refuse(std::string text, int seconds) {
    ShowCommandError(text, seconds);
    return {platform::InstanceOutcome::Refused, std::move(text)};
}

platform::InstanceAnswer RefuseUnreadable(const std::string& what, std::string_view text) {
    return Refuse(
        FormatText(TL("Command.Error.Unreadable", "Befehl ignoriert: %s \"%s\" ist nicht lesbar."),
                   {what, std::string(text)}),
        kRefusalSeconds);
}

platform::InstanceAnswer CarriedOut(std::string_view label, const TDvrJob& job) {
    return {platform::InstanceOutcome::CarriedOut,
            std::string(label) + " " + job.JobName + ", " + job.DisplayText()};
}

std::string FieldLabel(int field) {
    switch (field) {
        case 1:
            return TL("Command.Field.StartDate", "Startdatum");
        case 2:
            return TL("Command.Field.StartTime", "Startzeit");
        case 3:
            return TL("Command.Field.StopDate", "Enddatum");
        default:
            return TL("Command.Field.StopTime", "Endzeit");
    }
}

/// The text after the keyword ("-add ", "-del "; found ignoring case); false when absent.
bool CommandAfter(std::string_view arguments, std::string_view keyword, std::string& command) {
    const std::size_t at = FindIgnoreCase(arguments, keyword);
    if (at == std::string_view::npos)
        return false;
    command = std::string(arguments.substr(at + keyword.size()));
    return true;
}

/// Everything after the last ";": a name holding ";" arrives only in part.
std::string JobNameOf(std::string_view command) {
    const std::size_t last = command.rfind(';');
    return std::string(last == std::string_view::npos ? command : command.substr(last + 1));
}

/// Less than two minutes apart, in whole seconds so the boundary does not hang on rounding.
bool WithinDeleteMatch(TDateTime a, TDateTime b) {
    return RoundHalfAway(std::fabs(a - b) / kOneSecond) < kDeleteMatchSeconds;
}

}  // namespace

CommandInterface::CommandInterface(CommandContext context) : context_(std::move(context)) {}

platform::InstanceAnswer CommandInterface::ProcessCommandLine(std::string_view commandLine) {
    const std::string arguments =
        ArgumentText(commandLine.empty() ? context_.ownCommandLine : commandLine);
    std::string command;
    if (CommandAfter(arguments, "-add ", command))
        return AddCommand(command);
    if (CommandAfter(arguments, "-del ", command))
        return DeleteCommand(command);
    EvaluateSwitches();
    return {};
}

platform::InstanceAnswer CommandInterface::TextDDEChange(std::string_view pokeText) {
    const PokeCommand poke = CommandFromPoke(pokeText);
    if (!poke.badValue.empty())
        return RefuseUnreadable(poke.badValue, poke.badText);
    return ProcessCommandLine(poke.commandLine);
}

platform::InstanceAnswer CommandInterface::ProcessInstanceMessage(
    const platform::InstanceMessage& message) {
    if (message.kind == platform::InstanceMessageKind::DdePoke)
        return TextDDEChange(message.text);
    return ProcessCommandLine(message.text);
}

bool CommandInterface::HasSwitch(std::string_view name) const {
    return recolino::HasSwitch(context_.ownCommandLine, name);
}

platform::InstanceAnswer CommandInterface::AddCommand(std::string_view command) {
    ReportFieldCount(command);
    TDateTime start = 0;
    TDateTime stop = 0;
    if (auto refusal = ReadMoment(command, 1, start))
        return *refusal;
    if (auto refusal = ReadMoment(command, 3, stop))
        return *refusal;
    if (auto refusal = RefuseStopBeforeStart(start, stop))
        return *refusal;
    const RecorderSettings& settings = context_.settings;
    const std::string channelName = Trim(GetField(command, 5));
    const int found = context_.channels.FindChannel(channelName);
    if (auto refusal = RefuseUnknownChannel(found, channelName))
        return *refusal;
    stop += settings.StopLater * kOneMinute;
    if (auto refusal = RefusePast(stop))
        return *refusal;
    const int channel = found == -1 ? 0 : found;
    start -= settings.StartEarlier * kOneMinute;
    if (auto refusal = RefuseAdd(channel, start, stop))
        return *refusal;
    TDvrJobList& jobs = context_.jobs;
    const int added =
        jobs.AddJob(channel, jobs.DefaultFlags + "1", JobNameOf(command), stop, start);
    if (added < 0)
        return {platform::InstanceOutcome::Refused,
                TL("Command.Answer.JobNotPlanned", "Job nicht geplant.")};
    NotifyJobsChanged();
    return CarriedOut(TL("Command.Answer.JobPlanned", "Job geplant:"), jobs.Job(added));
}

void CommandInterface::ReportFieldCount(std::string_view command) const {
    // Reported only; the command goes on with the fields it has.
    const int fieldCount = FieldCount(command);
    if (fieldCount != kAddFieldCount)
        ShowCommandError(
            "Error with LLength(" + std::string(command) + "):" + std::to_string(fieldCount),
            kFieldCountErrorSeconds);
}

CommandInterface::Refusal CommandInterface::RefuseUnknownChannel(
    int channel, const std::string& channelName) const {
    if (channel != -1 || !context_.settings.UseTunerSoftware)
        return std::nullopt;
    return Refuse(FormatText(TL("F_Main.Msg.ChannelNotAssigned",
                                "Sender %s unbekannt - muss erst in lino definiert werden!"),
                             {channelName}),
                  kUnknownChannelSeconds);
}

CommandInterface::Refusal CommandInterface::RefuseStopBeforeStart(TDateTime start,
                                                                  TDateTime stop) const {
    if (WholeSecondsOf(start) < WholeSecondsOf(stop))
        return std::nullopt;
    return Refuse(TL("F_EditJob.Msg.EndBeforeStart", "Endzeit liegt VOR Startzeit!"),
                  kRefusalSeconds);
}

CommandInterface::Refusal CommandInterface::RefusePast(TDateTime stop) const {
    if (context_.clock.Now() < stop)
        return std::nullopt;
    return Refuse(TL("F_EditJob.Error.RecordInThePast", "Aufnahme liegt in der Vergangenheit !"),
                  kRefusalSeconds);
}

CommandInterface::Refusal CommandInterface::RefuseAdd(int channel, TDateTime start,
                                                      TDateTime stop) const {
    const TDvrJobList& jobs = context_.jobs;
    if (const TDvrJob* other = jobs.FindCollision(channel, start, stop, nullptr, true))
        return Refuse(TL("F_EditJob.Msg.CollisionWith", "Aufnahme kollidiert mit:") + " " +
                          other->JobName + "\r\n" + other->DisplayText(),
                      kRefusalSeconds);
    if (jobs.JobExists(channel, start, stop))
        return Refuse(TL("DVR.Error.JobAlreadyExists", "Job wurde existiert bereits !"),
                      kRefusalSeconds);
    return std::nullopt;
}

platform::InstanceAnswer CommandInterface::DeleteCommand(std::string_view command) {
    TDateTime start = 0;
    if (auto refusal = ReadMoment(command, 1, start))
        return *refusal;
    start -= context_.settings.StartEarlier * kOneMinute;
    TDvrJobList& jobs = context_.jobs;
    for (int i = 0; i < jobs.Count(); ++i) {
        if (WithinDeleteMatch(jobs.Job(i).StartTime(), start)) {
            if (i == 0 && context_.headInUse && context_.headInUse())
                return Refuse(TL("Command.Error.RunningJobNotDeleted",
                                 "Der laufende Job kann nicht gelöscht werden."),
                              kRefusalSeconds);
            const platform::InstanceAnswer answer =
                CarriedOut(TL("Command.Answer.JobDeleted", "Job gelöscht:"), jobs.Job(i));
            jobs.Delete(i);
            NotifyJobsChanged();
            return answer;
        }
    }
    // Nothing matched: nothing happens, as ever, but the sender learns it.
    return {platform::InstanceOutcome::Refused,
            TL("Command.Answer.NoJobAtStart", "Kein Job beginnt zu dieser Zeit.")};
}

void CommandInterface::EvaluateSwitches() {
    if (HasSwitch("-restart")) {
        context_.power.PerformPowerAction(kPowerRebootPrimary, false);
    } else if (HasSwitch("-restart_SecOS")) {
        context_.power.PerformPowerAction(kPowerRebootSecondary, false);
    } else {
        if (HasSwitch("-reactivation")) {
            LogInfo(TL("LogInfo.SystemReactivated", "System reaktiviert."));
            if (context_.beep)
                context_.beep();
        }
        if (HasSwitch("-RemoveIodriver") && context_.removeIoDriver)
            context_.removeIoDriver();
        startMinimized_ = HasSwitch("-minimize");
    }
}

CommandInterface::Refusal CommandInterface::ReadMoment(std::string_view command, int dateField,
                                                       TDateTime& moment) const {
    const std::string dateText = GetField(command, dateField);
    const std::string timeText = GetField(command, dateField + 1);
    TDateTime date = 0;
    TDateTime time = 0;
    if (!TryParseDate(dateText, date))
        return RefuseUnreadable(FieldLabel(dateField), dateText);
    if (!TryParseTime(timeText, time))
        return RefuseUnreadable(FieldLabel(dateField + 1), timeText);
    moment = date + time;
    return std::nullopt;
}

void CommandInterface::NotifyJobsChanged() const {
    if (context_.jobsChanged)
        context_.jobsChanged();
}

}  // namespace recolino
