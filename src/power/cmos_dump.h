#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "power/cmos_access.h"

namespace recolino {

/// The CMOS bytes at addresses 0..127, as read from the ports or a dump file.
inline constexpr int kCmosSize = 128;
using CmosBytes = std::array<std::uint8_t, kCmosSize>;

/// A dump file holds one decimal byte per line, address 0 first. Lines are trimmed and blank
/// lines at the end ignored; anything but exactly 128 numbers 0..255 gives nothing.
std::optional<CmosBytes> ParseCmosDump(const std::vector<std::string>& lines);
/// Nothing when the file cannot be read (or is a folder) or is no valid dump.
std::optional<CmosBytes> ReadCmosDumpFile(const std::string& path);
bool WriteCmosDumpFile(const std::string& path, const CmosBytes& bytes);

/// All 128 bytes; nothing when the access is closed or any byte cannot be read, so no caller
/// ever sees a made-up value.
std::optional<CmosBytes> ReadAllCmos(TCmosAccess& access);

/// The memo lines of a comparison of the live bytes with a dump: the header, then one line per
/// differing address from 11 on (the clock's registers always differ), or "Keine Unterschiede
/// gefunden !" alone.
std::vector<std::string> CompareCmosLines(const CmosBytes& current, const CmosBytes& file);

/// Writes a dump back, leaving the clock, calendar and status registers (0..13) alone: writing
/// them would set the clock to the moment of the dump or could stop it. False when a write
/// failed (the bytes before it have been written).
bool RestoreCmosDump(TCmosAccess& access, const CmosBytes& bytes);

/// The "%5d:      %3d   <>   %3d" line of a differing address.
std::string CmosDifferenceLine(int address, int current, int file);

}  // namespace recolino
