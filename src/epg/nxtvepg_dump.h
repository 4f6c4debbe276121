#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/date_time.h"

namespace recolino {

/// A dump line that cannot be read (its date or a time); the text says which field.
class NxDumpError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The collector's network keys and names from its channel dump (field 1: key, field 7:
/// name). Keys are compared without regard to case; the first line of a key wins.
class NxChannelMap {
  public:
    void AddLine(std::string_view line);
    /// The name of the key; empty when the dump had no such key.
    std::string NameOf(std::string_view key) const;

  private:
    std::map<std::string, std::string> names_;  ///< by lower-cased key
};

/// One broadcast of the programme dump, its fields tab-separated with double quotes grouping.
struct NxDumpBroadcast {
    std::string networkKey;   ///< field 1
    TDateTime start = 0;      ///< field 2 (year-month-day) + field 3 (time of day)
    int minutes = 0;          ///< to field 4, the next day when it lies before the start
    std::string title;        ///< field 23
    std::string description;  ///< field 24
};

/// Reads one programme line; NxDumpError when its date or a time cannot be read (a line with
/// too few fields has empty ones). Bytes that are not UTF-8 are read as Windows-1252.
NxDumpBroadcast ParseProgrammeLine(std::string_view line);

/// Minutes from start to stop as the clock on the wall shows them, but counted in real time:
/// a broadcast across a daylight-saving switch gets its true length. Rounded to whole minutes.
int BroadcastMinutes(TDateTime start, TDateTime stop);

}  // namespace recolino
