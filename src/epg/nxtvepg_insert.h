#pragma once

#include <string>
#include <string_view>

#include "shell/date_time.h"

namespace recolino {

/// The first ten digits after the decimal point of a time of day in its shortest decimal
/// form ("8541666666" for 20:30); empty for midnight.
std::string TimeDigits(TDateTime timeOfDay);

/// The statement that appends one broadcast to the guide table: the day as a whole number, the
/// time of day as "0." and its TimeDigits (locale-independent), texts quoted and escaped.
std::string TvProgramInsert(std::string_view channel, TDateTime start, int minutes,
                            std::string_view title, std::string_view description);

/// Moments compared to the second: the time digits keep a start only to about 10 microseconds,
/// so a stored start read back may lie a hair before the moment it was written from.
bool IsLaterToTheSecond(TDateTime moment, TDateTime reference);

}  // namespace recolino
