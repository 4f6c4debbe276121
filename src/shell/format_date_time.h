#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/date_time.h"
#include "shell/format_settings.h"

namespace recolino {

/// Formats a moment by the date-time codes d..dddddd, m..mmmm (minutes after h), yy, yyyy,
/// h, hh, n, nn, s, ss, z, zzz, t, tt, c, am/pm, a/p, ampm, '/', ':' and quoted text.
/// Letters are case-insensitive; other characters are copied.
std::string FormatDateTime(std::string_view format, TDateTime moment,
                           const FormatSettings& settings = CurrentFormat());

/// A format read once, for formatting many moments alike: Format gives what FormatDateTime
/// gives. The settings must outlive it; names and markers are taken from them as they are then.
class DateTimeFormat {
  public:
    DateTimeFormat() = default;  ///< formats every moment as empty text
    explicit DateTimeFormat(std::string_view format,
                            const FormatSettings& settings = CurrentFormat());

    std::string Format(TDateTime moment) const;

    /// What a piece of the output shows.
    enum class Field : std::uint8_t {
        Text,
        Year,
        Month,
        MonthName,
        Day,
        DayName,
        Hour,
        Hour12,
        Minute,
        Second,
        Millisecond,
        HalfDay,
    };
    struct Piece {
        Field field = Field::Text;
        int digits = 0;         ///< padded width; for names 3 (short) or 4 (long)
        std::string text;       ///< the literal text; for HalfDay the morning marker
        std::string afternoon;  ///< HalfDay: the afternoon marker
    };

  private:
    const FormatSettings* settings_ = nullptr;
    std::vector<Piece> pieces_;
};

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
