#pragma once

#include <string>
#include <vector>

namespace recolino {

/// The capture script used when neither the job nor the settings name an existing file.
const std::vector<std::string>& BuiltInCaptureScript();
/// The tuner script used when the settings name no existing file: types the channel number.
const std::vector<std::string>& BuiltInTunerScript();

}  // namespace recolino
