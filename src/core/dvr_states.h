#pragma once

namespace recolino {

/// Recorder states.
inline constexpr int DVR_ST_Idle = 0;
inline constexpr int DVR_ST_Busy = 1;  ///< a step runs; ticks return at once
inline constexpr int DVR_ST_Recording = 2;
inline constexpr int DVR_ST_UpdatingEpg = 4;

/// Events sent to the state listener besides the states.
inline constexpr int DVR_NT_RecordingDone = 3;
inline constexpr int DVR_NT_EpgUpdateDone = 5;
/// The recording watch found a stall or an ended capture, or the files grow again.
inline constexpr int DVR_NT_RecordingTrouble = 6;

/// Power actions after a job.
inline constexpr int kPowerNone = -1;
inline constexpr int kPowerHibernate = 0;
inline constexpr int kPowerSuspend = 1;
inline constexpr int kPowerReboot = 2;
inline constexpr int kPowerOff = 3;
inline constexpr int kPowerRebootSecondary = 4;
inline constexpr int kPowerRebootPrimary = 5;

}  // namespace recolino
