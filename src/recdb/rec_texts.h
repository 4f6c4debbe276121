#pragma once

#include <cstdint>
#include <string>

#include "shell/date_time.h"

namespace recolino {

/// The texts the catalogue page and the recording view show for a recording's values.

/// Whole minutes from start to end, rounded half away from zero.
long long RecDurationMinutes(TDateTime start, TDateTime end);
/// "90 Min."
std::string RecDurationText(TDateTime start, TDateTime end);
/// A stored size in kB of 1000 bytes: "2,50 GB" above 1000000 kB, "1,50 MB" above 1000 kB,
/// else "999 kB" (decimal separator of the user's formats).
std::string RecSizeTextOfKb(std::int64_t sizekB);
/// A size in bytes, the same steps in bytes; kB rounded half away from zero.
std::string RecSizeTextOfBytes(std::int64_t bytes);
/// The translated name of a processing state (0 to kRecStatusCount - 1); the number itself
/// for a state this program does not know.
std::string RecStatusText(int status);
inline constexpr int kRecStatusCount = 5;
/// A title for a log line: trimmed, in double quotes, cut to 10 characters and "..."; an empty
/// title gives nothing.
std::string QuotedShortTitle(const std::string& title);

}  // namespace recolino
