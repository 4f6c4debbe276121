#include "core/capture_file_name.h"

#include <algorithm>
#include <array>

#include "shell/format_date_time.h"
#include "shell/numbers.h"
#include "shell/strings.h"

namespace recolino {

namespace {

/// Placeholders the date-time formatting copies unchanged (no code letters, no quotes), so
/// the substituted texts are never read as codes and do not affect the "m after h" rule.
struct Substitution {
    std::string_view variable;
    char mark;
};
constexpr std::array<Substitution, 3> kSubstitutions{
    {{"$jobname", '\x01'}, {"$channame", '\x02'}, {"$channum", '\x03'}}};

std::string MarkVariables(std::string_view mask) {
    std::string marked(mask);
    for (const Substitution& substitution : kSubstitutions) {
        std::string next;
        std::size_t from = 0;
        for (std::size_t pos = FindIgnoreCase(marked, substitution.variable);
             pos != std::string::npos; pos = FindIgnoreCase(marked, substitution.variable, from)) {
            next.append(marked, from, pos - from).push_back(substitution.mark);
            from = pos + substitution.variable.size();
        }
        marked = next.append(marked, from);
    }
    return marked;
}

std::string FillMarks(std::string_view formatted, const std::array<std::string, 3>& values) {
    std::string result;
    for (const char c : formatted) {
        const auto* match = std::find_if(kSubstitutions.begin(), kSubstitutions.end(),
                                         [c](const Substitution& s) { return s.mark == c; });
        if (match == kSubstitutions.end()) {
            result.push_back(c);
        } else {
            result += values[static_cast<std::size_t>(match - kSubstitutions.begin())];
        }
    }
    return result;
}

std::string RemoveCharacters(std::string_view text, std::string_view unwanted) {
    std::string result;
    for (const char c : text) {
        if (unwanted.find(c) == std::string_view::npos) {
            result.push_back(c);
        }
    }
    return result;
}

}  // namespace

std::string MakeCaptureFileName(std::string_view mask, std::string_view jobName,
                                std::string_view channelName, int channel, TDateTime start) {
    const std::string namePart = RemoveCharacters(jobName, "/\\");
    const std::string formatted = FormatDateTime(MarkVariables(mask), start);
    const std::string filled =
        FillMarks(formatted, {namePart, std::string(channelName), IntToStr(channel)});
    const std::string name = Trim(RemoveCharacters(filled, "?*\"|<>"));
    return name.empty() ? FormatDateTime(kDefaultCaptureFileMask, start) : name;
}

}  // namespace recolino
