#pragma once

#include <string>
#include <string_view>

#include "shell/date_time.h"

namespace recolino {

/// The only place where values become SQL text. The database layer reads the #...# literals
/// back as day numbers.

/// "#mm/dd/yyyy#", month first whatever the locale.
std::string SqlDate(TDateTime moment);
/// "#mm/dd/yyyy hh:nn:ss#" (24-hour clock).
std::string SqlDateTime(TDateTime moment);
/// The time of day as the guide rows store it: "0." and at most the first ten digits of the
/// day fraction in its shortest form ("0.8541666666" for 20:30, "0." for midnight), the same
/// whatever the locale's decimal separator.
std::string SqlTimeOfDay(TDateTime moment);
/// Every single quote doubled; no surrounding quotes.
std::string SqlEscape(std::string_view text);
/// Trimmed, "*" -> "%", "?" -> "_", quotes doubled, enclosed in single quotes.
std::string SqlLikePattern(std::string_view text);

}  // namespace recolino
