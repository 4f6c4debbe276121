#pragma once

#include <string>
#include <string_view>

#include "core/recorder_settings.h"
#include "shell/main_settings.h"

namespace recolino {

/// The shipped example capture: ffmpeg recording in a terminal window, and its key script.
inline constexpr std::string_view kExampleCaptureFolder = "examples/ffmpeg-capture";
inline constexpr std::string_view kExampleCaptureProgram = "recolino-ffmpeg-capture";
inline constexpr std::string_view kExampleCaptureScript = "ffmpeg capture.vks";

/// Where the defaults of a new program folder come from.
struct NewFolderSources {
    std::string shippedFolder;  ///< the shipped files of this run (its examples); empty: none
    std::string videosFolder;   ///< the user's videos folder
};

/// Gives a new program folder (one that had no settings file at the start) the defaults of
/// this platform: the shipped example as capture program, recording into the videos folder,
/// with its key script copied into the scripts folder as the default capture script; no tuner
/// program; the videos folder as the catalogue's recording folder; a capture file mask that
/// writes ".ts". Without the shipped example no capture program is set. A script of the same
/// name in the scripts folder is the user's and stays.
void SetUpNewFolder(const NewFolderSources& sources, RecorderSettings& recorder,
                    MainSettings& main);

}  // namespace recolino
