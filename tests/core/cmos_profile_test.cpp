#include "core/cmos_profile.h"

#include <gtest/gtest.h>

namespace recolino {
namespace {

TEST(CmosProfileTest, TextFormTakesDefaultsForMissingOrUnreadableFields) {
    struct Case {
        const char* text;
        const char* expected;  ///< all ten fields after reading
    };
    const Case cases[] = {
        {"85,86,87,88,125,126", "85,86,87,88,125,126,0,0,-1,0"},
        {"85,86,87", "85,86,87,-1,-1,-1,0,0,-1,0"},
        {"70,71,72,73,74,75,1,2,76,8", "70,71,72,73,74,75,1,2,76,8"},
        {"85,86,87,x,,126,yes,3", "85,86,87,-1,-1,126,0,3,-1,0"},
        {"+85, 86 ,-87,88,125,126,0,0,90,32,99", "85,86,-87,88,125,126,0,0,90,32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TCmosProfile profile;
        ASSERT_TRUE(ParseCmosProfile(c.text, profile));
        EXPECT_EQ(CmosProfileText(profile), c.expected);
    }
}

TEST(CmosProfileTest, FirstThreeFieldsAreRequiredAndTheDayStartBitMustFitTheByte) {
    TCmosProfile profile;
    ASSERT_TRUE(ParseCmosProfile("1,2,3,4", profile));
    for (const char* text : {"", "85,86", "85,x,87", "85,86,", "85;86;87", "85,86,87,88,,,0,4",
                             "85,86,87,88,,,0,-1", "85,86,87,88,,,0,40"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseCmosProfile(text, profile));
        EXPECT_EQ(CmosProfileText(profile), "1,2,3,4,-1,-1,0,0,-1,0");  // unchanged
    }
}

TEST(CmosProfileTest, BlankNamesAreDroppedAndTheBuiltInsFillAnEmptyList) {
    const TCmosProfileList builtIns = CmosProfilesFromEntries({{"", "1,2,3"}, {"  ", "4,5,6"}});
    ASSERT_EQ(builtIns.size(), 2u);
    EXPECT_EQ(builtIns[0].Name, "Award Modular BIOS v4.51PG");
    EXPECT_EQ(builtIns[0].Value, "85,86,87,88,125,126");
    EXPECT_EQ(builtIns[1].Name, "Award Modular BIOS v6.00PG");
    EXPECT_EQ(builtIns[1].Value, "85,86,87,88,123,124");

    const TCmosProfileList own = CmosProfilesFromEntries({{"", "1,2,3"}, {"Mine", "4,5,6"}});
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].Name, "Mine");
}

TEST(CmosProfileTest, FindIgnoresCaseAndTakesTheLastMatch) {
    const TCmosProfileList profiles = {
        {"Award", "1,2,3"}, {"Phoenix", "4,5,6"}, {"AWARD", "7,8,9"}};
    EXPECT_EQ(FindCmosProfile(profiles, "award"), 2);
    EXPECT_EQ(FindCmosProfile(profiles, "PHOENIX"), 1);
    EXPECT_EQ(FindCmosProfile(profiles, "AMI"), -1);
    EXPECT_EQ(FindCmosProfile(profiles, ""), -1);
}

}  // namespace
}  // namespace recolino
