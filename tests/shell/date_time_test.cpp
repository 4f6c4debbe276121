#include "shell/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace recolino {
namespace {

struct DateCase {
    int year, month, day;
    double dayNumber;
    int dayOfWeek;  // 1 = Sunday
};

TEST(DateTimeTest, DatesEncodeToDayNumbersAndBack) {
    const DateCase cases[] = {
        {1899, 12, 30, 0, 7},    {1899, 12, 29, -1, 6}, {2004, 4, 20, 38097, 3},
        {2000, 2, 29, 36585, 3}, {1, 1, 1, -693593, 2}, {9999, 12, 31, 2958465, 6},
        {1900, 3, 1, 61, 5},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.dayNumber);
        const TDateTime evening = EncodeDateTime(c.year, c.month, c.day, 18, 0);
        EXPECT_EQ(DateOf(evening), c.dayNumber);
        const DateParts parts = DecodeDate(evening);
        EXPECT_EQ(parts.year, c.year);
        EXPECT_EQ(parts.month, c.month);
        EXPECT_EQ(parts.day, c.day);
        EXPECT_EQ(DayOfWeek(evening), c.dayOfWeek);
    }
}

TEST(DateTimeTest, InvalidDatesAreRefusedAndLeaveTheResultAlone) {
    const int invalid[][3] = {{2003, 2, 29}, {1900, 2, 29}, {2004, 13, 1}, {2004, 0, 1},
                              {2004, 4, 31}, {0, 1, 1},     {10000, 1, 1}, {2004, 1, 0}};
    for (const auto& date : invalid) {
        SCOPED_TRACE(testing::Message() << date[0] << "-" << date[1] << "-" << date[2]);
        TDateTime result = 42;
        EXPECT_FALSE(TryEncodeDate(date[0], date[1], date[2], result));
        EXPECT_EQ(result, 42);
        EXPECT_EQ(EncodeDate(date[0], date[1], date[2]), 0);
    }
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_EQ(DaysInMonth(2004, 2), 29);
    EXPECT_EQ(DaysInMonth(2005, 2), 28);
}

void ExpectTime(TDateTime moment, int hour, int minute, int second, int millisecond) {
    const TimeParts time = DecodeTime(moment);
    EXPECT_EQ(time.hour, hour);
    EXPECT_EQ(time.minute, minute);
    EXPECT_EQ(time.second, second);
    EXPECT_EQ(time.millisecond, millisecond);
}

TEST(DateTimeTest, TimesRoundToTheMillisecond) {
    // 20:15 as a double is not exact; it must still read back as 20:15:00.000.
    ExpectTime(38097 + 20 * kOneHour + 15 * kOneMinute, 20, 15, 0, 0);
    ExpectTime(EncodeDateTime(2004, 4, 20, 23, 59, 59, 999), 23, 59, 59, 999);
    ExpectTime(EncodeDateTime(2004, 4, 20, 0, 0, 0, 1), 0, 0, 0, 1);

    EXPECT_EQ(EncodeTime(24, 0, 0), 0);
    EXPECT_EQ(EncodeTime(12, 60, 0), 0);
    EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0), 0.5);
}

TEST(DateTimeTest, AMomentJustBeforeMidnightRollsOverAsAWhole) {
    // Date and time must agree: 23:59:59.9999 is the next day at 00:00:00.000.
    const TDateTime moment = 38097 + 1 - 0.0001 * kOneSecond;
    const DateParts date = DecodeDate(moment);
    EXPECT_EQ(date.day, 21);
    EXPECT_EQ(DecodeTime(moment).hour, 0);
    EXPECT_EQ(DateOf(moment), 38098);
    EXPECT_EQ(TimeOf(moment), 0);
}

TEST(DateTimeTest, MomentsBefore1899KeepTheirTimeOfDay) {
    const TDateTime moment = EncodeDateTime(1899, 12, 29, 6, 0);
    EXPECT_DOUBLE_EQ(moment, -1.25);
    const DateParts date = DecodeDate(moment);
    EXPECT_EQ(date.day, 29);
    EXPECT_EQ(DecodeTime(moment).hour, 6);
    EXPECT_EQ(DateOf(moment), -1);
    EXPECT_DOUBLE_EQ(TimeOf(moment), 0.25);
}

TEST(DateTimeTest, DateOfAndTimeOfSplitAMoment) {
    const TDateTime moment = EncodeDateTime(2004, 4, 20, 18, 0);
    EXPECT_EQ(DateOf(moment), 38097);
    EXPECT_DOUBLE_EQ(TimeOf(moment), 0.75);
}

/// Runs a test body under a fixed time zone and restores the previous one.
class LocalTimeTest : public testing::Test {
  protected:
    void SetUp() override {
        const char* previous = std::getenv("TZ");
        hadZone_ = previous != nullptr;
        previous_ = hadZone_ ? previous : "";
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", previous_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    bool hadZone_ = false;
    std::string previous_;
};

TEST_F(LocalTimeTest, UnixSecondsFollowSummerAndWinterTime) {
    struct Case {
        std::int64_t unixSeconds;
        TDateTime local;
    } const cases[] = {
        {1082488500, EncodeDateTime(2004, 4, 20, 21, 15)},  // summer: UTC+2
        {1074629700, EncodeDateTime(2004, 1, 20, 21, 15)},  // winter: UTC+1
        {0, EncodeDateTime(1970, 1, 1, 1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unixSeconds);
        EXPECT_NEAR(FromUnixSeconds(c.unixSeconds), c.local, 0.001 * kOneSecond);
        EXPECT_EQ(ToUnixSeconds(c.local), c.unixSeconds);
    }
}

TEST_F(LocalTimeTest, ToUnixSecondsRoundsToTheNearestSecond) {
    const TDateTime moment = EncodeDateTime(2004, 4, 20, 21, 14, 59, 600);
    EXPECT_EQ(ToUnixSeconds(moment), 1082488500);
    EXPECT_EQ(ToUnixSeconds(EncodeDateTime(2004, 4, 20, 23, 59, 59, 700)),
              ToUnixSeconds(EncodeDate(2004, 4, 21)));
}

}  // namespace
}  // namespace recolino
