#include "power/wake_log.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "power/wake_file.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr char kOutcomeCodes[] = {'O', 'L', 'N'};  // in the order of WakeOutcome

std::string ResultLine(const WakeResult& result) {
    return std::string(1, kOutcomeCodes[static_cast<int>(result.outcome)]) + '\t' +
           IntToStr(result.cameUp) + '\t' + PlannedLine(result.planned);
}

std::optional<WakeResult> ParseResultLine(std::string_view line) {
    const std::size_t tab = line.find('\t', 2);
    if (line.size() < 3 || line[1] != '\t' || tab == std::string_view::npos)
        return std::nullopt;
    WakeResult result;
    int code = 0;
    while (code < 3 && kOutcomeCodes[code] != line[0])
        ++code;
    const std::string cameUp(line.substr(2, tab - 2));
    const auto planned = ParsePlannedLine(line.substr(tab + 1));
    if (code == 3 || !IsInteger(cameUp) || !planned)
        return std::nullopt;
    result.outcome = static_cast<WakeOutcome>(code);
    result.cameUp = StrToInt64Def(cameUp);
    result.planned = *planned;
    return result;
}

bool SameMechanism(const PlannedWakeUp& a, const PlannedWakeUp& b) {
    return a.mechanism == b.mechanism && a.detail == b.detail;
}

/// The last two results of that mechanism both failed.
bool FailedTwice(const std::vector<WakeResult>& results, const PlannedWakeUp& mechanism) {
    int seen = 0;
    for (auto it = results.rbegin(); it != results.rend() && seen < 2; ++it) {
        if (!SameMechanism(it->planned, mechanism))
            continue;
        if (it->Woke())
            return false;
        ++seen;
    }
    return seen == 2;
}

}  // namespace

TWakeLog::TWakeLog(std::string path) : path_(std::move(path)) {
    RemoveStaleTemporaryFiles(path_);
}

void TWakeLog::Add(const WakeResult& result) {
    std::vector<WakeResult> results = Entries();
    results.push_back(result);
    const std::size_t first = results.size() > kKept ? results.size() - kKept : 0;
    std::vector<std::string> lines;
    for (std::size_t i = first; i < results.size(); ++i)
        lines.push_back(ResultLine(results[i]));
    WriteWakeFile(path_, lines);
}

std::vector<WakeResult> TWakeLog::Entries() const {
    std::vector<WakeResult> results = ReadWakeFile(path_, ParseResultLine);
    if (results.size() > kKept)
        results.erase(results.begin(), results.end() - static_cast<std::ptrdiff_t>(kKept));
    return results;
}

std::string OutcomeText(const WakeResult& result) {
    const std::int64_t deviation = result.Deviation();
    switch (result.outcome) {
        case WakeOutcome::OnTime:
            return FormatText(deviation < 0 ? TL("Wake.Result.Early", "pünktlich, %s s früher")
                                            : TL("Wake.Result.OnTime", "pünktlich, %s s später"),
                              {IntToStr(deviation < 0 ? -deviation : deviation)});
        case WakeOutcome::Late:
            return FormatText(TL("Wake.Result.Late", "zu spät, %s s"), {IntToStr(deviation)});
        case WakeOutcome::NotWoken:
            break;
    }
    return TL("Wake.Result.NotWoken", "nicht geweckt");
}

double WokenShare(const std::vector<WakeResult>& results) {
    if (results.empty())
        return 0.0;
    std::size_t woke = 0;
    for (const WakeResult& result : results)
        woke += result.Woke() ? 1 : 0;
    return static_cast<double>(woke) / static_cast<double>(results.size());
}

std::vector<PlannedWakeUp> RepeatedFailures(const std::vector<WakeResult>& results) {
    std::vector<PlannedWakeUp> failing;
    for (const WakeResult& result : results) {
        const bool listed = std::any_of(failing.begin(), failing.end(), [&](const auto& f) {
            return SameMechanism(f, result.planned);
        });
        if (!listed && FailedTwice(results, result.planned))
            failing.push_back(result.planned);
    }
    return failing;
}

}  // namespace recolino
