#include "platform/linux/systemd_units.h"

#include <algorithm>
#include <vector>

#include "shell/date_time.h"
#include "shell/paths.h"
#include "shell/strings.h"

namespace recolino::platform {

namespace {

constexpr std::size_t kMaxUnitNameLength = 240;  // leaves room for ".service" within 255

bool KeepsInUnitName(char c, bool first) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return alnum || c == ':' || c == '_' || c == '-' || (c == '.' && !first);
}

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

/// Unit files expand "%" specifiers everywhere.
std::string EscapeSpecifiers(std::string_view text) {
    return ReplaceAll(text, "%", "%%");
}

/// A line's value with control characters turned into blanks (descriptions come from
/// translation files).
std::string SingleLine(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
    return EscapeSpecifiers(line);
}

/// A double-quoted value with backslash and quote escaped.
std::string DoubleQuoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

/// One word of ExecStart=, quoted so systemd passes it on unchanged; nothing when it holds a
/// control character. systemd expands "%" specifiers in every word and "$" variables in the
/// arguments, not in the program path.
std::optional<std::string> QuoteExecWord(std::string_view word, bool isProgram) {
    if (HasControlCharacter(word)) {
        return std::nullopt;
    }
    const std::string escaped = EscapeSpecifiers(word);
    return DoubleQuoted(isProgram ? escaped : ReplaceAll(escaped, "$", "$$"));
}

/// The recorder runs for hours: started inside this service it would keep the service active,
/// and the timer's next run would start nothing. So the service only hands the start to a
/// transient unit of its own (systemd-run) and ends at once.
std::vector<std::string> ExecWords(std::string_view program, std::string_view parameters,
                                   std::string_view folder, const EnvironmentList& environment) {
    std::vector<std::string> words = {"systemd-run", "--user",
                                      "--collect",   "--quiet",
                                      "--no-block",  "--working-directory=" + std::string(folder)};
    for (const auto& [name, value] : environment) {
        words.push_back("--setenv=" + name + "=" + value);
    }
    words.emplace_back(program);
    for (const std::string& word : Split(Trim(parameters), ' ')) {
        if (!word.empty()) {
            words.push_back(word);
        }
    }
    return words;
}

std::optional<std::string> ExecLine(const std::vector<std::string>& words) {
    std::string line = "ExecStart=";
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::optional<std::string> quoted = QuoteExecWord(words[i], i == 0);
        if (!quoted) {
            return std::nullopt;
        }
        line += (i == 0 ? "" : " ") + *quoted;
    }
    return line + "\n";
}

}  // namespace

std::optional<std::string> UnitNameOf(std::string_view taskName) {
    std::string name;
    for (std::size_t i = 0; i < taskName.size(); ++i) {
        const char c = taskName[i];
        name += KeepsInUnitName(c, i == 0)
                    ? std::string(1, c)
                    : Format("\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
    }
    if (name.empty() || name.size() > kMaxUnitNameLength) {
        return std::nullopt;
    }
    return name;
}

std::string OnCalendarValue(double wakeUp, std::string_view timeZone) {
    const DateParts date = DecodeDate(wakeUp);
    const TimeParts time = DecodeTime(wakeUp);
    std::string value = Format("%04d-%02d-%02d %02d:%02d:00", date.year, date.month, date.day,
                               time.hour, time.minute);
    return timeZone.empty() ? value : value + " " + std::string(timeZone);
}

std::optional<std::string> ServiceUnitText(const WakeTask& task, std::string_view program,
                                           const EnvironmentList& environment) {
    const std::string folder = ExtractFileDir(program);
    const std::optional<std::string> exec =
        ExecLine(ExecWords(program, task.Parameters, folder, environment));
    if (!exec) {
        return std::nullopt;
    }
    return std::string(kUnitMarker) + "\n[Unit]\nDescription=" + SingleLine(task.Comment) +
           "\n\n[Service]\nType=oneshot\n" + *exec;
}

std::string TimerUnitText(const WakeTask& task, std::string_view serviceName,
                          std::string_view timeZone) {
    return std::string(kUnitMarker) + "\n[Unit]\nDescription=" + SingleLine(task.Comment) +
           "\n\n[Timer]\nOnCalendar=" + OnCalendarValue(task.WakeUp, timeZone) +
           "\nAccuracySec=1s\nPersistent=false\nUnit=" + std::string(serviceName) +
           "\n\n[Install]\nWantedBy=timers.target\n";
}

}  // namespace recolino::platform
