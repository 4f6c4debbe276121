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
/// Every single quote doubled; no surrounding quotes.
std::string SqlEscape(std::string_view text);
/// Trimmed, "*" -> "%", "?" -> "_", quotes doubled, enclosed in single quotes.
std::string SqlLikePattern(std::string_view text);

}  // namespace recolino
