#include "power/alarm_bytes.h"

namespace recolino {

namespace {

constexpr int kDayBits = 0x1F;
constexpr int kTopBits = 0xC0;

bool IsValidTime(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

/// Year and month of the month after the given one.
DateParts NextMonth(DateParts date) {
    if (++date.month > 12) {
        date.month = 1;
        ++date.year;
    }
    return date;
}

}  // namespace

std::uint8_t ToBcd(int value) {
    return static_cast<std::uint8_t>((value / 10) * 16 + value % 10);
}

int FromBcd(std::uint8_t byte) {
    return (byte >> 4) * 10 + (byte & 0x0F);
}

std::uint8_t BinaryDayByte(std::uint8_t oldByte, int day, int startBit) {
    const int mask = kDayBits << startBit;
    return static_cast<std::uint8_t>((oldByte & ~mask) | ((day << startBit) & mask));
}

std::uint8_t BinaryTimeByte(std::uint8_t oldByte, int value) {
    return static_cast<std::uint8_t>((oldByte & kTopBits) | value);
}

int DayOfDayByte(std::uint8_t byte, int startBit) {
    return (byte >> startBit) & kDayBits;
}

std::uint16_t CorrectedChecksum(int checksum, int delta) {
    return static_cast<std::uint16_t>(((checksum + delta) % 65536 + 65536) % 65536);
}

TDateTime AlarmMoment(TDateTime today, int day, int hour, int minute, int second) {
    if (!IsValidTime(hour, minute, second)) {
        return -2;
    }
    DateParts date = DecodeDate(today);
    if (day != 0) {
        date.day = day;
    }
    if (date.month == 2 && date.day == 29 && !IsLeapYear(date.year)) {
        date.day = 28;
    }
    TDateTime moment = 0;
    if (!TryEncodeDate(date.year, date.month, date.day, moment)) {
        const DateParts next = NextMonth(date);
        if (!TryEncodeDate(next.year, next.month, date.day, moment)) {
            return -2;
        }
    }
    return moment + EncodeTime(hour, minute, second);
}

}  // namespace recolino
