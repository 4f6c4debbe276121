#include "core/deleted_filter_jobs.h"

#include <algorithm>

#include "shell/fields.h"
#include "shell/numbers.h"

namespace recolino {

namespace {

bool IsCurrentEntry(std::string_view entry, TDateTime now) {
    const std::vector<std::string> fields = SplitFields(entry);
    return fields.size() == 2 && IsInteger(fields[1]) && StrToFloatDef(fields[0], 0.0, ',') > now;
}

}  // namespace

std::string DeletedFilterJobEntry(TDateTime start, int channel) {
    return FloatToStr(start) + ";" + IntToStr(channel);
}

bool IsDeletedFilterJob(const std::vector<std::string>& entries, int channel, TDateTime start) {
    return std::find(entries.begin(), entries.end(), DeletedFilterJobEntry(start, channel)) !=
           entries.end();
}

std::string JoinDeletedFilterJobs(const std::vector<std::string>& entries) {
    return JoinFields(entries);
}

std::vector<std::string> LoadDeletedFilterJobs(std::string_view stored, TDateTime now) {
    std::vector<std::string> entries = SplitFields(stored);
    std::erase_if(entries, [now](const std::string& entry) { return !IsCurrentEntry(entry, now); });
    return entries;
}

}  // namespace recolino
