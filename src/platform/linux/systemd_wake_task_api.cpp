#include "platform/linux/systemd_wake_task_api.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "shell/date_time.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/text_file.h"

namespace recolino::platform {

namespace {

bool IsOurUnit(const std::string& path) {
    return ReadFirstLine(path).value_or("") == kUnitMarker;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file.flush());
}

/// The moment with its seconds dropped, as Unix seconds.
std::int64_t WholeMinuteSeconds(double moment) {
    const DateParts date = DecodeDate(moment);
    const TimeParts time = DecodeTime(moment);
    return ToUnixSeconds(EncodeDateTime(date.year, date.month, date.day, time.hour, time.minute));
}

/// "@1777831740" as systemctl prints timestamps with --timestamp=unix; 0 for anything else.
double ParseUnixTimestamp(const std::string& text) {
    const std::string value = Trim(text);
    const long long seconds =
        value.size() > 1 && value[0] == '@' ? StrToInt64Def(value.substr(1), 0) : 0;
    return seconds > 0 ? FromUnixSeconds(seconds) : 0.0;
}

bool IsZoneName(const std::string& name) {
    const bool allowed = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '+' || c == '-' || c == '/';
    });
    return !name.empty() && allowed && name[0] != '/' && name.find("..") == std::string::npos;
}

/// "/usr/share/zoneinfo/Europe/Berlin" -> "Europe/Berlin".
std::string ZoneOfPath(const std::string& path) {
    const std::size_t at = path.find("zoneinfo/");
    return at == std::string::npos ? std::string() : path.substr(at + 9);
}

std::string ReadLink(const std::string& path) {
    char target[512];
    const ssize_t size = readlink(path.c_str(), target, sizeof target - 1);
    return size > 0 ? std::string(target, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace

SystemdWakeTaskApi::SystemdWakeTaskApi(SystemdWakeTaskConfig config, CommandRunner& runner,
                                       RtcWakeAlarm& rtc)
    : config_(std::move(config)), runner_(runner), rtc_(rtc) {}

std::string SystemdWakeTaskApi::UnitPath(const std::string& unitName, const char* suffix) const {
    return config_.unitFolder + "/" + unitName + suffix;
}

bool SystemdWakeTaskApi::Create(const WakeTask& task) {
    const std::optional<std::string> unit = UnitNameOf(task.Name);
    if (!unit) {
        LogError("The reactivation task name \"" + task.Name + "\" cannot name a systemd unit");
        return false;
    }
    // A running timer would keep its old moment: an older task goes first.
    if (Exists(task.Name) && !Delete(task.Name)) {
        return false;
    }
    if (!WriteUnits(task, *unit)) {
        return false;
    }
    Systemctl({"daemon-reload"});
    Systemctl({"enable", "--now", *unit + ".timer"});
    rtc_.Set(WholeMinuteSeconds(task.WakeUp));
    return true;
}

bool SystemdWakeTaskApi::WriteUnits(const WakeTask& task, const std::string& unitName) {
    const std::string servicePath = UnitPath(unitName, ".service");
    const std::string timerPath = UnitPath(unitName, ".timer");
    for (const std::string& path : {servicePath, timerPath}) {
        if (FileExists(path) && !IsOurUnit(path)) {
            LogError(path +
                     " was not written by Recolino and is left alone; choose another "
                     "reactivation task name");
            return false;
        }
    }
    const std::optional<std::string> service =
        ServiceUnitText(task, config_.program, config_.environment);
    if (!service) {
        LogError("The reactivation service cannot start " + config_.program +
                 ": the path or its environment holds control characters");
        return false;
    }
    const bool written =
        ForceDirectories(config_.unitFolder) && WriteFile(servicePath, *service) &&
        WriteFile(timerPath, TimerUnitText(task, unitName + ".service", config_.timeZone));
    if (!written) {
        LogError("The reactivation task's units cannot be written to " + config_.unitFolder);
    }
    return written;
}

bool SystemdWakeTaskApi::Delete(const std::string& name) {
    if (!Exists(name)) {
        return true;
    }
    const std::string unit = *UnitNameOf(name);
    Systemctl({"disable", "--now", unit + ".timer"});
    std::remove(UnitPath(unit, ".timer").c_str());
    std::remove(UnitPath(unit, ".service").c_str());
    Systemctl({"daemon-reload"});
    rtc_.Clear();
    return !Exists(name);
}

bool SystemdWakeTaskApi::Exists(const std::string& name) {
    const std::optional<std::string> unit = UnitNameOf(name);
    return unit && IsOurUnit(UnitPath(*unit, ".timer")) && IsOurUnit(UnitPath(*unit, ".service"));
}

double SystemdWakeTaskApi::NextRunTime(const std::string& name) {
    if (!Exists(name)) {
        return 0.0;
    }
    const CommandResult result = Systemctl(
        {"show", "-P", "NextElapseUSecRealtime", "--timestamp=unix", *UnitNameOf(name) + ".timer"});
    return result.Succeeded() ? ParseUnixTimestamp(result.Output) : 0.0;
}

int SystemdWakeTaskApi::StartSchedulingService() {
    const CommandResult result = runner_.Run({"systemctl", "--user", "is-system-running"});
    const std::string state = Trim(result.Output);
    if (!state.empty() && state != "offline" && state != "unknown") {
        return 0;
    }
    if (!managerReported_) {
        managerReported_ = true;
        LogError("The user's systemd manager does not answer (" +
                 (state.empty() ? Trim(result.Errors) : state) +
                 "): the reactivation timer cannot start the recorder");
    }
    return result.ExitCode > 0 ? result.ExitCode : 1;
}

CommandResult SystemdWakeTaskApi::Systemctl(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"systemctl", "--user"});
    const CommandResult result = runner_.Run(arguments);
    if (!result.Succeeded() && !managerReported_) {
        managerReported_ = true;
        std::string line;
        for (const std::string& argument : arguments) {
            line += (line.empty() ? "" : " ") + argument;
        }
        LogError(line + " failed (" + Trim(result.Errors) +
                 "): the reactivation timer may not start the recorder");
    }
    return result;
}

std::string DefaultUserUnitFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string base = config != nullptr && config[0] == '/'
                                 ? std::string(config)
                                 : std::string(home != nullptr ? home : "") + "/.config";
    return base + "/systemd/user";
}

std::string LocalTimeZoneName(const char* tzVariable, const std::string& etcRoot,
                              const std::string& zoneInfoFolder) {
    std::array<std::string, 3> candidates;
    if (tzVariable != nullptr && tzVariable[0] != '\0') {
        const std::string tz = tzVariable[0] == ':' ? tzVariable + 1 : tzVariable;
        candidates[0] = tz[0] == '/' ? ZoneOfPath(tz) : tz;
    }
    candidates[1] = Trim(ReadFirstLine(etcRoot + "/timezone").value_or(""));
    candidates[2] = ZoneOfPath(ReadLink(etcRoot + "/localtime"));
    for (const std::string& candidate : candidates) {
        if (IsZoneName(candidate) && FileExists(zoneInfoFolder + "/" + candidate)) {
            return candidate;
        }
    }
    return {};
}

}  // namespace recolino::platform
