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
        // "%literal%" patterns take the prepared anchor search; these put the anchor's bytes
        // where the literal does not stand, at the ends of the text and beside other case forms.
        {"Kirk trifft Hitchcock", "%hitchcock%", true},
        {"Kirk trifft Hitchcoc k", "%hitchcock%", false},
        {"HITCHCOC\u212A", "%hitchcock%", true},  // Kelvin sign folds to k
        {"\u212Ak", "%kk%", true},
        {"k", "%ck%", false},
        {"k", "%k%", true},
        {"Zug spitze, Zugspitze", "%zugspitze%", true},
        {"Zug spitze", "%zugspitze%", false},
        {"Übermut ig", "%übermütig%", false},
        {"Königssee", "%KÖNIGSSEE%", true},
        {"Konigssee", "%königssee%", false},
        {"Tom & Jerry", "%tom & jerry%", true},
        {"", "%tatort%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " LIKE " + c.pattern);
        EXPECT_EQ(JetLikeMatch(c.text, c.pattern, U'\\'), c.matches);
        EXPECT_EQ(JetLikePattern(c.pattern, U'\\').Matches(c.text), c.matches);
    }
}

TEST(JetLike, BrokenUtf8ComparesByteForByte) {
    EXPECT_TRUE(JetLikeMatch("a\xC3", "A_"));
    EXPECT_TRUE(JetLikeMatch("\xFF\xFE", "%\xFE"));
    EXPECT_FALSE(JetLikeMatch("\xFF", "\xFE"));
}

}  // namespace
}  // namespace recolino
