#include "epg/nxtvepg_dump.h"

#include <vector>

#include "epg/guide_text_limits.h"
#include "shell/fields.h"
#include "shell/format_date_time.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/text_file.h"

namespace recolino {

namespace {

constexpr char kTab = '\t';
constexpr int kKeyField = 1;
constexpr int kChannelNameField = 7;
constexpr int kDateField = 2;
constexpr int kStartField = 3;
constexpr int kStopField = 4;
constexpr int kTitleField = 23;
constexpr int kDescriptionField = 24;

std::string FieldOf(const std::vector<std::string>& fields, int n) {
    const auto index = static_cast<std::size_t>(n - 1);
    return index < fields.size() ? fields[index] : std::string();
}

/// "2027-03-28": year, month and day joined by "-".
TDateTime ReadDay(const std::string& text) {
    const std::vector<std::string> parts = Split(Trim(text), '-');
    TDateTime day = 0;
    if (parts.size() != 3 || !IsInteger(parts[0]) || !IsInteger(parts[1]) || !IsInteger(parts[2]) ||
        !TryEncodeDate(StrToIntDef(parts[0]), StrToIntDef(parts[1]), StrToIntDef(parts[2]), day))
        throw NxDumpError("unreadable date \"" + text + "\"");
    return day;
}

/// "h:n" or "h:n:s"; the collector writes ":" whatever the user's locale.
TDateTime ReadTimeOfDay(const std::string& text) {
    static const FormatSettings kDumpFormat = FormatSettings::German();
    TDateTime time = 0;
    if (!TryParseTime(text, time, kDumpFormat))
        throw NxDumpError("unreadable time \"" + text + "\"");
    return time;
}

}  // namespace

void NxChannelMap::AddLine(std::string_view line) {
    const std::vector<std::string> fields = SplitFields(DecodeText(line), kTab);
    names_.emplace(ToLower(FieldOf(fields, kKeyField)),
                   std::string(Utf8Prefix(FieldOf(fields, kChannelNameField), kMaxChannelChars)));
}

std::string NxChannelMap::NameOf(std::string_view key) const {
    const auto found = names_.find(ToLower(key));
    return found == names_.end() ? std::string() : found->second;
}

NxDumpBroadcast ParseProgrammeLine(std::string_view line) {
    const std::vector<std::string> fields = SplitFields(DecodeText(line), kTab);
    const TDateTime day = ReadDay(FieldOf(fields, kDateField));
    NxDumpBroadcast broadcast;
    broadcast.networkKey = FieldOf(fields, kKeyField);
    broadcast.start = day + ReadTimeOfDay(FieldOf(fields, kStartField));
    TDateTime stop = day + ReadTimeOfDay(FieldOf(fields, kStopField));
    if (stop < broadcast.start)
        stop += kOneDay;
    broadcast.minutes = BroadcastMinutes(broadcast.start, stop);
    broadcast.title = Utf8Prefix(FieldOf(fields, kTitleField), kMaxTitleChars);
    broadcast.description =
        Utf8PrefixBytes(FieldOf(fields, kDescriptionField), kMaxDescriptionBytes);
    return broadcast;
}

int BroadcastMinutes(TDateTime start, TDateTime stop) {
    const auto seconds = static_cast<double>(ToUnixSeconds(stop) - ToUnixSeconds(start));
    return static_cast<int>(RoundHalfAway(seconds / 60.0));
}

}  // namespace recolino
