#include "control/disk_wake_up.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "control/capture_registry.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/strings.h"

namespace recolino {

namespace {

using platform::RegistryRoot;

constexpr const char* kWakeUpFileName = "lino_HddWakeUp";
constexpr std::size_t kPolicyBufferSize = 4096;
constexpr std::size_t kDiskTimeoutOffset = 64;  ///< mains-power disk time-out, 16 bits LE
constexpr int kMinimumTimeoutSeconds = 60;
constexpr int kShortTimeoutSeconds = 120;
constexpr int kWakeUpMarginSeconds = 60;
constexpr double kMillisecondsPerDay = 86400000.0;

std::string WithoutTrailingSeparator(std::string folder) {
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) {
        folder.pop_back();
    }
    return folder;
}

/// The third comma-separated field of a spill entry, less one trailing separator.
std::string SpillFolder(const std::string& entry) {
    const std::vector<std::string> fields = Split(entry, ',');
    return fields.size() < 3 ? "" : WithoutTrailingSeparator(fields[2]);
}

int DiskTimeout(const std::vector<std::uint8_t>& policy) {
    if (policy.size() > kPolicyBufferSize) {
        return 0;
    }
    std::vector<std::uint8_t> buffer(kPolicyBufferSize, 0);
    std::copy(policy.begin(), policy.end(), buffer.begin());
    return buffer[kDiskTimeoutOffset] | (buffer[kDiskTimeoutOffset + 1] << 8);
}

}  // namespace

void TouchWakeUpFile(const std::string& folder) {
    const std::string path = folder + "/" + kWakeUpFileName;
    {
        std::ofstream file(path);
        file.flush();
    }
    std::remove(path.c_str());
}

DiskWakeUp::DiskWakeUp(const RecorderSettings& settings, platform::Registry& registry,
                       platform::Clock& clock, DriveOf driveOf, TouchFolder touch)
    : settings_(settings),
      registry_(registry),
      clock_(clock),
      driveOf_(std::move(driveOf)),
      touch_(std::move(touch)) {}

void DiskWakeUp::ReadCaptureSettings() {
    spillFolders_.clear();
    const auto root = RegistryRoot::CurrentUser;
    if (!registry_.ValueExists(root, kSpillDrivesKey, kSpillCountValue)) {
        return;
    }
    const std::optional<int> count = registry_.ReadInteger(root, kSpillDrivesKey, kSpillCountValue);
    if (!count) {
        LogError(std::string("Registry value ") + kSpillDrivesKey + "\\" + kSpillCountValue +
                 " is not an integer; read as 0");
    }
    for (int n = 1; n <= count.value_or(0); ++n) {
        spillFolders_.push_back(
            registry_.ReadString(root, kSpillDrivesKey, kSpillDrivePrefix + std::to_string(n)));
    }
    captureFolder_.clear();
    if (registry_.ValueExists(root, kCaptureProgramKey, kCaptureFileValue)) {
        captureFolder_ = WithoutTrailingSeparator(
            ExtractFileDir(registry_.ReadString(root, kCaptureProgramKey, kCaptureFileValue)));
    }
}

void DiskWakeUp::ReadSpinDownTimeout() {
    const auto root = RegistryRoot::CurrentUser;
    const std::string scheme = registry_.ReadString(root, kPowerCfgKey, kCurrentPowerPolicyValue);
    const auto policy = registry_.ReadBinary(root, kPowerPoliciesKey + scheme, kPoliciesValue);
    spinDownSeconds_ = policy ? DiskTimeout(*policy) : 0;
    intervalSeconds_ = spinDownSeconds_ > kShortTimeoutSeconds
                           ? spinDownSeconds_ - kWakeUpMarginSeconds
                           : kMinimumTimeoutSeconds;
}

void DiskWakeUp::HddWakeUp() {
    if (!IsDue()) {
        return;
    }
    lastWakeUp_ = clock_.Now();
    TouchFolders();
}

/// Compared in whole milliseconds, so day-number rounding cannot move a wake-up by a tick.
bool DiskWakeUp::IsDue() const {
    if (!settings_.PreventHDDSleep || spinDownSeconds_ <= kMinimumTimeoutSeconds) {
        return false;
    }
    const double elapsedMs = std::round((clock_.Now() - lastWakeUp_) * kMillisecondsPerDay);
    return elapsedMs > intervalSeconds_ * 1000.0;
}

/// The capture folder, then every spill folder that is not on the capture folder's drive.
void DiskWakeUp::TouchFolders() {
    const std::string captureDrive = captureFolder_.empty() ? "" : driveOf_(captureFolder_);
    if (!captureDrive.empty()) {
        touch_(captureFolder_);
    }
    for (const std::string& entry : spillFolders_) {
        const std::string folder = SpillFolder(entry);
        if (!folder.empty() && (captureDrive.empty() || driveOf_(folder) != captureDrive)) {
            touch_(folder);
        }
    }
}

}  // namespace recolino
