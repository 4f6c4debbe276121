#include "epg/xmltv_time.h"

#include <gtest/gtest.h>

namespace recolino {
namespace {

struct TimeCase {
    const char* text;
    std::optional<std::int64_t> unixSeconds;
};

TEST(XmlTvTimeTest, ReadsTimesWithTheirOffsetsAndRefusesEverythingElse) {
    constexpr std::int64_t kQuarterPastSevenUtc = 1806174900;  // 27 March 2027 19:15:00 UTC
    const TimeCase cases[] = {
        {"20270327201500 +0100", kQuarterPastSevenUtc},
        {"20270327211500 +0200", kQuarterPastSevenUtc},
        {"20270327161500 -0300", kQuarterPastSevenUtc},
        {"20270327191500", kQuarterPastSevenUtc},  // no offset: UTC
        {"202703271915 +0000", kQuarterPastSevenUtc},
        {"20270327201500+0100", kQuarterPastSevenUtc},
        {"20270327201530 +0100", kQuarterPastSevenUtc + 30},
        {"", std::nullopt},
        {"2027032720", std::nullopt},
        {"20271327201500 +0100", std::nullopt},
        {"20270230201500 +0100", std::nullopt},
        {"20270327241500 +0100", std::nullopt},
        {"20270327201500 +1500", std::nullopt},
        {"20270327201500 +01", std::nullopt},
        // Zone names in place of offsets, as the format's own example writes them.
        {"20270327201500 CET", kQuarterPastSevenUtc},
        {"20270327211500 CEST", kQuarterPastSevenUtc},
        {"20270327191500 utc", kQuarterPastSevenUtc},
        {"20270327191500 GMT", kQuarterPastSevenUtc},
        {"20270327201500 BST", kQuarterPastSevenUtc},
        {"20270327221500 EEST", kQuarterPastSevenUtc},
        {"20270327141500 EST", kQuarterPastSevenUtc},
        {"20270327121500 PDT", kQuarterPastSevenUtc},
        {"200007281733 BST", 964801980},
        {"20270327201500 XYZ", std::nullopt},
        {"20270327201500 CET1", std::nullopt},
        {"20270327201500 +0100 x", std::nullopt},
        {"-20270327201500", std::nullopt},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseXmlTvTime(c.text), c.unixSeconds);
    }
}

}  // namespace
}  // namespace recolino
