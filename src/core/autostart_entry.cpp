#include "core/autostart_entry.h"

#include <utility>

#include "core/dvr_job_list.h"
#include "platform/autostart.h"
#include "platform/clock.h"
#include "shell/numbers.h"

namespace recolino {

namespace {

constexpr long long kTaskTakesOverSeconds = 3 * 3600;

/// Whole seconds, so that "exactly three hours" does not depend on rounding of day fractions.
bool TaskStartsProgram(std::optional<TDateTime> nextReactivation, TDateTime now) {
    return nextReactivation &&
           RoundHalfAway((*nextReactivation - now) / kOneSecond) >= kTaskTakesOverSeconds;
}

AutostartAction Wanted(bool wanted) {
    return wanted ? AutostartAction::Write : AutostartAction::Delete;
}

}  // namespace

AutostartAction ChooseAutostartAction(int mode, bool present, bool hasJobs,
                                      std::optional<TDateTime> nextReactivation, TDateTime now) {
    switch (mode) {
        case 0:
            return present ? AutostartAction::Delete : AutostartAction::Keep;
        case 1:
            return present ? AutostartAction::Keep : AutostartAction::Write;
        case 2:
            return Wanted(hasJobs && !TaskStartsProgram(nextReactivation, now));
        default:
            return AutostartAction::Keep;
    }
}

AutostartEntry::AutostartEntry(platform::Autostart& autostart, const platform::Clock& clock,
                               std::string programPath, std::string programFolder, Sources sources)
    : autostart_(autostart),
      clock_(clock),
      programPath_(std::move(programPath)),
      programFolder_(std::move(programFolder)),
      sources_(std::move(sources)) {}

void AutostartEntry::UpdateAutostartEntry(const TDvrJobList& jobs) {
    Apply(jobs.Count() > 0);
}

void AutostartEntry::Apply(bool hasJobs) {
    // A first start's defaults are nobody's choice yet.
    if (!sources_.settingsConfirmed())
        return;
    const AutostartAction action =
        ChooseAutostartAction(sources_.mode(), autostart_.IsPresent(), hasJobs,
                              sources_.nextReactivation(), clock_.Now());
    if (action == AutostartAction::Write)
        autostart_.Write(programPath_, {"-minimize"}, {{"RECOLINO_HOME", programFolder_}});
    else if (action == AutostartAction::Delete)
        autostart_.Delete();
}

void SetAutoStart(RecorderSettings& settings, int mode, AutostartSteps& autostart,
                  const TDvrJobList& jobs) {
    settings.AutoStart = mode;
    autostart.UpdateAutostartEntry(jobs);
}

}  // namespace recolino
