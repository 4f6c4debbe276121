#include "support/fake_recorder_steps.h"

#include <algorithm>

#include "core/dvr_job.h"

namespace recolino::test {

bool StepCalls::Has(const std::string& call) const {
    return CountOf(call) > 0;
}

int StepCalls::CountOf(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

bool FakeCaptureSteps::ChangeChannel(const TDvrJob* job) {
    calls_.Add("ChangeChannel " + std::to_string(job ? job->Channel : -1));
    return tunerSucceeds;
}

bool FakeCaptureSteps::StartRec(TDvrJob& job) {
    calls_.Add("StartRec " + std::to_string(job.Channel));
    running = startSucceeds;
    return startSucceeds;
}

void FakeCaptureSteps::StopCapture(bool wasRecording) {
    calls_.Add(wasRecording ? "StopCapture recording" : "StopCapture");
    running = false;
}

bool FakeCaptureSteps::ResumeCapture(TDvrJob& job, const std::string& partPath) {
    calls_.Add("ResumeCapture " + std::to_string(job.Channel) + " " + partPath);
    if (duringResume)
        duringResume();
    running = resumeRuns;
    return resumeRuns;
}

void FakeCaptureSteps::MuteLine() {
    calls_.Add("MuteLine");
    lineMuted = true;
}

void FakePowerSteps::PerformPowerAction(int kind, bool confirmed) {
    calls_.Add("PerformPowerAction " + std::to_string(kind) + (confirmed ? " confirmed" : ""));
}

void FakePowerSteps::SetBootDefault(const std::string& bootEntry) {
    calls_.Add("SetBootDefault " + bootEntry);
}

void FakeWakeUpSteps::DeleteTask() {
    calls_.Add("DeleteTask");
    taskExists = false;
}

bool FakeGuideSteps::StartUpdate() {
    calls_.Add("StartUpdate");
    return startSucceeds;
}

}  // namespace recolino::test
