#pragma once

#include <cstdint>

namespace recolino {

/// A local moment: whole part = days since 30 December 1899, fraction = time of day.
using TDateTime = double;

inline constexpr TDateTime kOneDay = 1.0;
inline constexpr TDateTime kOneHour = 1.0 / 24.0;
inline constexpr TDateTime kOneMinute = 1.0 / 1440.0;
inline constexpr TDateTime kOneSecond = 1.0 / 86400.0;

struct DateParts {
    int year = 1899;
    int month = 12;
    int day = 30;
};

struct TimeParts {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

/// False (and no change to result) when the date is out of range (year 1..9999).
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
/// Day number of the date; 0 when the date is invalid.
TDateTime EncodeDate(int year, int month, int day);
/// Fraction of a day; hour 0..23 etc.; 0 when out of range.
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second = 0,
                         int millisecond = 0);

/// Works for negative day numbers too (times before 1899 keep their time of day).
DateParts DecodeDate(TDateTime moment);
/// Rounded to the nearest millisecond, so 20:15 stored as a double reads back as 20:15:00.000.
TimeParts DecodeTime(TDateTime moment);

/// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime moment);

/// The date part (whole days) and the time part (fraction) of a moment.
TDateTime DateOf(TDateTime moment);
TDateTime TimeOf(TDateTime moment);

/// The moments of the years 1 to 9999, the range dates are encoded in.
inline constexpr TDateTime kFirstMoment = -693593.0;   ///< 1 January 0001
inline constexpr TDateTime kEndOfMoments = 2958466.0;  ///< 1 January 10000, excluded
bool IsValidMoment(TDateTime moment);

/// The moment in whole seconds since day 0 (rounded to the nearest second), for comparing
/// moments exactly: two day numbers for the same minute may differ in their last bits.
/// Outside the valid range the result is clamped to it.
std::int64_t WholeSecondsOf(TDateTime moment);

/// Conversions between local moments and Unix seconds (UTC), through the C library's time zone.
TDateTime FromUnixSeconds(std::int64_t seconds);
std::int64_t ToUnixSeconds(TDateTime moment);

}  // namespace recolino
