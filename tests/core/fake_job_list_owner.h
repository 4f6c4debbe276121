#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/job_list_owner.h"

namespace recolino::test {

/// A recorder stand-in for the job list: a settable clock, channel names and mask, and a record
/// of the wake-up and autostart calls in the order they came.
class FakeJobListOwner : public JobListOwner {
  public:
    TDateTime Now() const override { return now; }
    std::string ChannelNameOf(int channel) const override {
        const auto found = channelNames.find(channel);
        return found == channelNames.end() ? std::string() : found->second;
    }
    std::string CaptureFileMask() const override { return captureFileMask; }
    void AddDeletedFilterJob(const std::string& entry) override {
        deletedFilterJobs.push_back(entry);
    }
    void SetUpNextWakeUp() override { calls.push_back("SetUpNextWakeUp"); }
    void ClearBiosAlarm() override { calls.push_back("ClearBiosAlarm"); }
    bool TaskExists() override { return taskExists; }
    void DeleteTask() override {
        calls.push_back("DeleteTask");
        taskExists = false;
    }
    void UpdateAutostartEntry() override { calls.push_back("UpdateAutostartEntry"); }

    int CountOf(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    TDateTime now = 0;
    std::map<int, std::string> channelNames;
    std::string captureFileMask = "yyyy.mm.dd_hh-mm-ss.avi";
    bool taskExists = false;
    std::vector<std::string> deletedFilterJobs;
    std::vector<std::string> calls;
};

}  // namespace recolino::test
