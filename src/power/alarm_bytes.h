#pragma once

#include <cstdint>

#include "shell/date_time.h"

namespace recolino {

/// The byte arithmetic of the BIOS alarm, apart from any port access.

/// 23 -> 0x23 (two decimal digits in the two 4-bit halves).
std::uint8_t ToBcd(int value);
/// 0x23 -> 23.
int FromBcd(std::uint8_t byte);

/// Binary mode: the old day byte with its 5 day bits from startBit replaced by the day.
std::uint8_t BinaryDayByte(std::uint8_t oldByte, int day, int startBit);
/// Binary mode: the value with the two top bits of the old byte kept.
std::uint8_t BinaryTimeByte(std::uint8_t oldByte, int value);
/// Binary mode: the day held in the 5 bits from startBit.
int DayOfDayByte(std::uint8_t byte, int startBit);

/// The 16-bit checksum moved by delta, wrapping modulo 65536 (0x0005 - 0x80 = 0xFF85).
std::uint16_t CorrectedChecksum(int checksum, int delta);

/// The moment an alarm read from the CMOS stands for, in today's month: a day of 0 keeps
/// today's day; day 29 in February of a year that is not a leap year becomes 28; a date that
/// does not exist (day 31 in a 30-day month) moves to the next month. -2 when no valid moment
/// results.
TDateTime AlarmMoment(TDateTime today, int day, int hour, int minute, int second);

}  // namespace recolino
