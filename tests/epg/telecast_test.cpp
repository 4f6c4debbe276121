#include "epg/telecast.h"

#include <gtest/gtest.h>

#include "xmltv_test_support.h"

namespace recolino {
namespace {

struct EndCase {
    const char* what;
    TDateTime start;
    int minutes;
    TDateTime end;
};

TEST(TelecastTest, BroadcastEndsAtItsTrueLocalEndAcrossClockChanges) {
    test::GermanTimeZone germanTime;
    const EndCase cases[] = {
        {"March night: an hour of 01:30 ends at 03:30", EncodeDateTime(2027, 3, 28, 1, 30), 60,
         EncodeDateTime(2027, 3, 28, 3, 30)},
        {"October night: three hours of 01:30 end at 03:30", EncodeDateTime(2027, 10, 31, 1, 30),
         180, EncodeDateTime(2027, 10, 31, 3, 30)},
        {"an ordinary night, past midnight", EncodeDateTime(2027, 3, 27, 23, 30), 45,
         EncodeDateTime(2027, 3, 28, 0, 15)},
        {"no length", EncodeDateTime(2027, 3, 27, 20, 15), 0, EncodeDateTime(2027, 3, 27, 20, 15)},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(BroadcastEnd(c.start, c.minutes), c.end, kOneSecond / 2);
    }
}

}  // namespace
}  // namespace recolino
