#include "shell/format_date_time.h"

#include <gtest/gtest.h>

namespace recolino {
namespace {

struct FormatCase {
    const char* format;
    const char* expected;
};

// Tuesday, 6 April 2004, 21:05:03.007: every field differs from the others.
const TDateTime kEvening = EncodeDateTime(2004, 4, 6, 21, 5, 3, 7);

void ExpectFormats(const FormatCase* first, const FormatCase* last, TDateTime moment,
                   const FormatSettings& settings) {
    for (const FormatCase* c = first; c != last; ++c) {
        SCOPED_TRACE(c->format);
        EXPECT_EQ(FormatDateTime(c->format, moment, settings), c->expected);
    }
}

TEST(FormatDateTimeTest, EveryCodeUnderGermanSettings) {
    const FormatCase cases[] = {
        {"d", "6"},
        {"dd", "06"},
        {"ddd", "Di"},
        {"dddd", "Dienstag"},
        {"ddddd", "06.04.2004"},
        {"dddddd", "Dienstag, 6. April 2004"},
        {"m", "4"},
        {"mm", "04"},
        {"mmm", "Apr"},
        {"mmmm", "April"},
        {"yy", "04"},
        {"yyyy", "2004"},
        {"h", "21"},
        {"hh", "21"},
        {"n", "5"},
        {"nn", "05"},
        {"s", "3"},
        {"ss", "03"},
        {"z", "7"},
        {"zzz", "007"},
        {"t", "21:05"},
        {"tt", "21:05:03"},
        {"c", "06.04.2004 21:05:03"},
        {"YYYY-MM-DD HH:NN:SS", "2004-04-06 21:05:03"},
        {"dd/mm/yyyy", "06.04.2004"},
        {"'dd' \"mm\" yyyy", "dd mm 2004"},
        {"yyyy 'unclosed", "2004 unclosed"},
        {"a_x-9", "a_x-9"},
    };
    ExpectFormats(std::begin(cases), std::end(cases), kEvening, FormatSettings::German());
}

TEST(FormatDateTimeTest, MIsMinutesWhenTheNearestLetterBeforeItIsH) {
    const FormatCase cases[] = {
        {"hh:mm", "21:05"},       {"hh-mm", "21-05"},
        {"h.m", "21.5"},          {"yyyy.mm.dd_hh-mm-ss.avi", "2004.04.06_21-05-03.avi"},
        {"hh 'x' mm", "21 x 05"},                        // quoted letters do not count
        {"hh x mm", "21 x 04"},                          // a nearer letter does
        {"mm hh", "04 21"},       {"hh:mmm", "21:Apr"},  // names are always months
        {"hh nn mm", "21 05 04"},
    };
    ExpectFormats(std::begin(cases), std::end(cases), kEvening, FormatSettings::German());
}

TEST(FormatDateTimeTest, TheDefaultCaptureMaskGivesTheKnownFileName) {
    EXPECT_EQ(FormatDateTime("yyyy.mm.dd_hh-mm-ss.avi", EncodeDateTime(2004, 4, 20, 21, 15, 0),
                             FormatSettings::German()),
              "2004.04.20_21-15-00.avi");
}

TEST(FormatDateTimeTest, HalfDayMarkersSwitchToTwelveHours) {
    const FormatSettings german = FormatSettings::German();
    const FormatCase evening[] = {
        {"h:nn am/pm", "9:05 pm"},   {"h:nn AM/PM", "9:05 PM"},  {"hh a/p", "09 p"},
        {"ampm hh", "PM 09"},        {"hh 'am/pm'", "21 am/pm"},  // quoted: no marker, 24 hours
        {"hh:mm am/pm", "09:05 pm"},
    };
    ExpectFormats(std::begin(evening), std::end(evening), kEvening, german);
    const FormatCase midnight[] = {{"h am/pm", "12 am"}, {"h A/P", "12 A"}, {"h", "0"}};
    ExpectFormats(std::begin(midnight), std::end(midnight), EncodeDate(2004, 4, 6), german);
    const FormatCase noon[] = {{"h ampm", "12 PM"}};
    ExpectFormats(std::begin(noon), std::end(noon), EncodeDateTime(2004, 4, 6, 12, 0), german);
}

TEST(FormatDateTimeTest, NamesAndSeparatorsComeFromTheSettings) {
    const FormatCase english[] = {
        {"ddd dddd mmm mmmm", "Tue Tuesday Apr April"},
        {"ddddd", "06/04/2004"},
        {"dddddd", "Tuesday, 6 April 2004"},
        {"dd/mm/yyyy", "06/04/2004"},
    };
    ExpectFormats(std::begin(english), std::end(english), kEvening, FormatSettings::English());

    const FormatCase march[] = {{"mmm mmmm ddd", "Mär März So"}};
    ExpectFormats(std::begin(march), std::end(march), EncodeDate(2004, 3, 7),
                  FormatSettings::German());

    FormatSettings custom = FormatSettings::German();
    custom.TimeSeparator = '.';
    custom.DateSeparator = '-';
    const FormatCase separators[] = {{"hh:nn", "21.05"}, {"dd/mm", "06-04"}, {"t", "21.05"}};
    ExpectFormats(std::begin(separators), std::end(separators), kEvening, custom);
}

TEST(FormatDateTimeTest, AFormatThatNamesItselfEndsAfterOneNestedLevel) {
    FormatSettings looping = FormatSettings::German();
    looping.ShortDateFormat = "ddddd|dd";
    EXPECT_EQ(FormatDateTime("ddddd", kEvening, looping), "|06");
}

TEST(FormatDateTimeTest, APreparedFormatServesManyMoments) {
    const FormatSettings settings = FormatSettings::German();
    const DateTimeFormat wide("ddd., dd.mm.yyyy  hh:mm:ss", settings);
    const DateTimeFormat twelveHours("h:nn am/pm dddd 'h'", settings);
    struct Case {
        TDateTime moment;
        const char* wide;
        const char* twelveHours;
    };
    const Case cases[] = {
        {kEvening, "Di., 06.04.2004  21:05:03", "9:05 pm Dienstag h"},
        {EncodeDateTime(2026, 12, 14, 0, 30, 0), "Mo., 14.12.2026  00:30:00", "12:30 am Montag h"},
        {EncodeDateTime(2000, 2, 29, 12, 0, 59), "Di., 29.02.2000  12:00:59",
         "12:00 pm Dienstag h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wide);
        EXPECT_EQ(wide.Format(c.moment), c.wide);
        EXPECT_EQ(twelveHours.Format(c.moment), c.twelveHours);
    }
    EXPECT_EQ(DateTimeFormat().Format(kEvening), "") << "no format, no text";
}

TEST(ParseDateTimeTest, DatesFollowTheShortDateFormatsOrder) {
    struct Case {
        const char* text;
        bool valid;
        TDateTime expected;
    };
    const Case german[] = {
        {"20.04.2004", true, EncodeDate(2004, 4, 20)},
        {" 1.2.04 ", true, EncodeDate(2004, 2, 1)},
        {"20. 04. 2004", true, EncodeDate(2004, 4, 20)},
        {"29.02.2004", true, EncodeDate(2004, 2, 29)},
        {"29.02.2003", false, 0},
        {"2004.04.20", false, 0},
        {"20.04", false, 0},
        {"20.04.2004.", false, 0},
        {"20.04.2004 x", false, 0},
        {"20.04.02004", false, 0},
        {"", false, 0},
    };
    for (const Case& c : german) {
        SCOPED_TRACE(c.text);
        TDateTime result = -1;
        EXPECT_EQ(TryParseDate(c.text, result, FormatSettings::German()), c.valid);
        if (c.valid) {
            EXPECT_EQ(result, c.expected);
        }
    }
    FormatSettings iso = FormatSettings::German();
    iso.ShortDateFormat = "yyyy-mm-dd";
    TDateTime result = 0;
    ASSERT_TRUE(TryParseDate("2004-04-20", result, iso));
    EXPECT_EQ(result, EncodeDate(2004, 4, 20));
    ASSERT_TRUE(TryParseDate("20/04/2004", result, FormatSettings::English()));
    EXPECT_EQ(result, EncodeDate(2004, 4, 20));
}

TEST(ParseDateTimeTest, TimesNeedHoursAndMinutesInRange) {
    struct Case {
        const char* text;
        bool valid;
        TDateTime expected;
    };
    const Case cases[] = {
        {"20:15", true, EncodeTime(20, 15, 0)},
        {"0:00:59", true, EncodeTime(0, 0, 59)},
        {" 9:5 ", true, EncodeTime(9, 5, 0)},
        {"24:00", false, 0},
        {"20:60", false, 0},
        {"20:15:60", false, 0},
        {"20", false, 0},
        {"20.15", false, 0},
        {"20:15:00:00", false, 0},
        {"-1:15", false, 0},
        {"20:15 pm", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TDateTime result = -1;
        EXPECT_EQ(TryParseTime(c.text, result, FormatSettings::German()), c.valid);
        if (c.valid) {
            EXPECT_EQ(result, c.expected);
        }
    }
    FormatSettings dotted = FormatSettings::German();
    dotted.TimeSeparator = '.';
    TDateTime result = 0;
    ASSERT_TRUE(TryParseTime("20.15", result, dotted));
    EXPECT_EQ(result, EncodeTime(20, 15, 0));
}

TEST(ParseDateTimeTest, ADateTimeIsADateAndAnOptionalTime) {
    const FormatSettings german = FormatSettings::German();
    TDateTime result = 0;
    ASSERT_TRUE(TryParseDateTime("20.04.2004 20:15", result, german));
    EXPECT_EQ(result, EncodeDateTime(2004, 4, 20, 20, 15));
    ASSERT_TRUE(TryParseDateTime("20.04.2004", result, german));
    EXPECT_EQ(result, EncodeDate(2004, 4, 20));
    EXPECT_FALSE(TryParseDateTime("20.04.2004 25:00", result, german));
    EXPECT_FALSE(TryParseDateTime("20:15 20.04.2004", result, german));
}

}  // namespace
}  // namespace recolino
