#pragma once

#include <string>
#include <string_view>

#include "shell/date_time.h"
#include "shell/format_settings.h"

namespace recolino {

/// Formats a moment by the date-time codes d..dddddd, m..mmmm (minutes after h), yy, yyyy,
/// h, hh, n, nn, s, ss, z, zzz, t, tt, c, am/pm, a/p, ampm, '/', ':' and quoted text.
/// Letters are case-insensitive; other characters are copied.
std::string FormatDateTime(std::string_view format, TDateTime moment,
                           const FormatSettings& settings = CurrentFormat());

/// Reads a date in the user's short date format (day, month, year in that format's order,
/// any non-digit separator; a year of one or two digits is 20xx); false when it is no valid
/// date. On failure result is left unchanged (also for the other readers).
bool TryParseDate(std::string_view text, TDateTime& result,
                  const FormatSettings& settings = CurrentFormat());
/// Reads a time "h:n" or "h:n:s" (the user's time separator or ':'); false when invalid.
bool TryParseTime(std::string_view text, TDateTime& result,
                  const FormatSettings& settings = CurrentFormat());
/// Reads a date, optionally followed by blanks and a time ("20.04.2004 20:15"); a missing time
/// means midnight. False when either part is invalid.
bool TryParseDateTime(std::string_view text, TDateTime& result,
                      const FormatSettings& settings = CurrentFormat());

}  // namespace recolino
