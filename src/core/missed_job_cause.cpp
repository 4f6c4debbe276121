#include "core/missed_job_cause.h"

#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

std::string MissedJobCause(const MissedJobFacts& facts) {
    switch (facts.failedStart) {
        case FailedStart::TunerProgram:
            return TL("Dvr.Cause.TunerNotStarted", "das Tuner-Programm ist nicht gestartet");
        case FailedStart::CaptureProgram:
            return TL("Dvr.Cause.CaptureNotStarted", "das Aufnahmeprogramm ist nicht gestartet");
        case FailedStart::None:
            break;
    }
    if (facts.machineDidNotWake)
        return TL("Dvr.Cause.MachineDidNotWake", "der Rechner wurde nicht geweckt");
    if (!facts.machineOffAtStart)
        return {};
    if (!facts.wakeUpSet)
        return TL("Dvr.Cause.NoWakeUp", "der PC war zur Startzeit aus, kein Wecken eingestellt");
    return TL("Dvr.Cause.MachineOff", "der PC war zur Startzeit aus");
}

std::string WithMissedJobCause(const std::string& message, const MissedJobFacts& facts) {
    const std::string cause = MissedJobCause(facts);
    if (cause.empty())
        return message;
    return message + " " + FormatText(TL("Dvr.Cause.Because", "(Grund: %s)"), {cause});
}

bool MachineOffAt(TDateTime moment, TDateTime machineStart, TDateTime asleepFrom,
                  TDateTime asleepUntil) {
    return moment < machineStart || (asleepFrom <= moment && moment < asleepUntil);
}

}  // namespace recolino
