#pragma once

#include <string>
#include <string_view>

#include "shell/date_time.h"

namespace recolino {

inline constexpr std::string_view kDefaultCaptureFileMask = "yyyy.mm.dd_hh-mm-ss.avi";

/// The capture file name for a job: "$jobname", "$channame" and "$channum" (any case) become
/// the job name without "/" and "\", the channel name and the channel number, taken literally;
/// the rest of the mask is formatted with the start by the date-time codes. The characters
/// ? * " | < > are removed and blanks trimmed; an empty result falls back to the default mask.
std::string MakeCaptureFileName(std::string_view mask, std::string_view jobName,
                                std::string_view channelName, int channel, TDateTime start);

}  // namespace recolino
