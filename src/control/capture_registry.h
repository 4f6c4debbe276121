#pragma once

namespace recolino {

/// Where the capture program keeps the values read here (current user's registry).
inline constexpr const char* kCaptureProgramKey = "Software\\Freeware\\VirtualDub\\Capture";
inline constexpr const char* kSpillDrivesKey =
    "Software\\Freeware\\VirtualDub\\Capture\\Spill Drives";
inline constexpr const char* kMultisegmentValue = "Multisegment";
inline constexpr const char* kCaptureFileValue = "Capture File";
inline constexpr const char* kSpillCountValue = "Number";
inline constexpr const char* kSpillDrivePrefix = "Drive ";

/// The desktop's power scheme, which holds the disk spin-down time-out.
inline constexpr const char* kPowerCfgKey = "Control Panel\\PowerCfg";
inline constexpr const char* kCurrentPowerPolicyValue = "CurrentPowerPolicy";
inline constexpr const char* kPowerPoliciesKey = "Control Panel\\PowerCfg\\PowerPolicies\\";
inline constexpr const char* kPoliciesValue = "Policies";

}  // namespace recolino
