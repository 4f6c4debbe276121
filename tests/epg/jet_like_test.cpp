#include "epg/jet_like.h"

#include <gtest/gtest.h>

#include <string>

namespace recolino {
namespace {

TEST(JetLike, WildcardsAndCaseFoldingBeyondAscii) {
    struct Case {
        std::string text, pattern;
        bool matches;
    } cases[] = {
        {"Ärger", "ä%", true},
        {"ärger", "Ä%", true},
        {"ÜBERMÜTIG", "%übermütig%", true},
        {"Ein übermütiger Tag", "%ÜBERMÜTIG%", true},
        {"Straße", "STRASSE", false},  // one character never matches two
        {"Tatort", "tatort", true},
        {"Tatort", "tat_rt", true},
        {"Tatort", "t_t", false},
        {"Tatört", "tat_rt", true},  // "_" is one character, not one byte
        {"", "%", true},
        {"", "_", false},
        {"abc", "", false},
        {"Soko Köln", "%soko%köln", true},
        {"Soko Köln", "%soko%wien", false},
        {"aaab", "%a%ab", true},
        {"100%", "100\\%", true},
        {"1000", "100\\%", false},
        {"ΣΟΦΙΑ", "σοφια", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " LIKE " + c.pattern);
        EXPECT_EQ(JetLikeMatch(c.text, c.pattern, U'\\'), c.matches);
    }
}

TEST(JetLike, BrokenUtf8ComparesByteForByte) {
    EXPECT_TRUE(JetLikeMatch("a\xC3", "A_"));
    EXPECT_TRUE(JetLikeMatch("\xFF\xFE", "%\xFE"));
    EXPECT_FALSE(JetLikeMatch("\xFF", "\xFE"));
}

}  // namespace
}  // namespace recolino
