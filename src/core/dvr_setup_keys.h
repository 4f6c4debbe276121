#pragma once

#include <string_view>

#include "core/recorder_settings.h"
#include "shell/ini_file.h"

namespace recolino {

inline constexpr std::string_view kDvrSetup = "DVR_SETUP";

/// The plain values of section DVR_SETUP; a missing or unreadable value gives its default.
void ReadDvrSetupKeys(const IniFile& ini, RecorderSettings& settings);
/// Keys of older versions that replace the current ones when present: VirtualDub, WinTV,
/// Settings/UseTunerSoftware and the count-downs CTime_StartRecording / CTime_Shutdown.
void ReadOlderDvrSetupKeys(const IniFile& ini, RecorderSettings& settings);
/// Erases DVR_SETUP and writes every key but WaitHibernate, which is only ever read.
void WriteDvrSetupKeys(IniFile& ini, const RecorderSettings& settings);

}  // namespace recolino
