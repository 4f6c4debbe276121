#include "shell/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace recolino {

namespace {

constexpr long long kMsPerDay = 86400000;
/// Day number of 1 January 1970, the Unix epoch.
constexpr long long kUnixEpochDay = 25569;

/// A moment split the way Delphi reads negative day numbers: the whole part counts days (before
/// 1899 negative), the fraction's magnitude is the time of day. Rounded to the millisecond, so
/// the date rolls over when the time rounds up to midnight.
struct SplitMoment {
    long long day = 0;
    long long msOfDay = 0;
};

SplitMoment Split(TDateTime moment) {
    if (!std::isfinite(moment)) {
        return {};
    }
    const long long totalMs = std::llround(std::fabs(moment) * kMsPerDay);
    const long long days = totalMs / kMsPerDay;
    return {moment < 0 ? -days : days, totalMs % kMsPerDay};
}

/// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long DaysFromCivil(long long year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

/// Inverse of DaysFromCivil.
DateParts CivilFromDays(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

/// Joins a date and a time of day the Delphi way: before 1899-12-30 the time counts backwards.
TDateTime Combine(TDateTime date, TDateTime time) {
    return date < 0 ? date - time : date + time;
}

}  // namespace

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
    if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) {
        return false;
    }
    result = static_cast<TDateTime>(DaysFromCivil(year, month, day) + kUnixEpochDay);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime result = 0;
    return TryEncodeDate(year, month, day, result) ? result : 0;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    const bool valid = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
                       second < 60 && millisecond >= 0 && millisecond < 1000;
    if (!valid) {
        return 0;
    }
    const long long ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<TDateTime>(ms) / kMsPerDay;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond) {
    return Combine(EncodeDate(year, month, day), EncodeTime(hour, minute, second, millisecond));
}

DateParts DecodeDate(TDateTime moment) {
    return CivilFromDays(Split(moment).day - kUnixEpochDay);
}

TimeParts DecodeTime(TDateTime moment) {
    const long long ms = Split(moment).msOfDay;
    return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
            static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

int DayOfWeek(TDateTime moment) {
    // Day 0 (1899-12-30) was a Saturday (7).
    const long long day = Split(moment).day;
    return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

TDateTime DateOf(TDateTime moment) {
    return static_cast<TDateTime>(Split(moment).day);
}

TDateTime TimeOf(TDateTime moment) {
    return static_cast<TDateTime>(Split(moment).msOfDay) / kMsPerDay;
}

bool IsValidMoment(TDateTime moment) {
    return moment >= kFirstMoment && moment < kEndOfMoments;  // false for NaN too
}

std::int64_t WholeSecondsOf(TDateTime moment) {
    const TDateTime clamped =
        std::isnan(moment) ? 0.0 : std::clamp(moment, kFirstMoment, kEndOfMoments);
    return static_cast<std::int64_t>(std::llround(clamped * 86400.0));
}

TDateTime FromUnixSeconds(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) {
        return 0;
    }
    return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min, local.tm_sec);
}

std::int64_t ToUnixSeconds(TDateTime moment) {
    // Round to the nearest second first, so the date part follows when the time rounds up.
    const TDateTime rounded = Combine(DateOf(moment), std::round(TimeOf(moment) * 86400) / 86400);
    const DateParts date = DecodeDate(rounded);
    const TimeParts time = DecodeTime(rounded);
    std::tm local{};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    local.tm_sec = time.second;
    local.tm_isdst = -1;  // let the C library decide whether summer time applies
    return static_cast<std::int64_t>(std::mktime(&local));
}

}  // namespace recolino
