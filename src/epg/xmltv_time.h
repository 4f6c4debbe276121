#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace recolino {

/// An XMLTV guide time, "YYYYMMDDhhmmss +hhmm", as Unix seconds. Seconds, or minutes and
/// seconds, may be left out; a time without offset is UTC, as the format defines it. The
/// common zone names (UTC, GMT, BST, CET, CEST, EET, EEST, WET, WEST and the North-American
/// ones such as EST or PDT) stand for their offsets. Anything else (a bad date, an offset
/// beyond 14 hours, an unknown zone, trailing text) gives nothing.
std::optional<std::int64_t> ParseXmlTvTime(std::string_view text);

}  // namespace recolino
