#include "epg/jet_like.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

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
        // A literal too long for the short-text step runs byte by byte.
        {"Die Zugspitze, die Zugspitze, die Zugspitze, die Zugspitze, die Zugspitze!",
         "%ZUGSPITZE, DIE ZUGSPITZE, DIE ZUGSPITZE, DIE ZUGSPITZE, DIE ZUGSPITZE%", true},
        {"Die Zugspitze, die Zugspitze, die Zugspitze, die Zugspitze, die Zugspitz!",
         "%ZUGSPITZE, DIE ZUGSPITZE, DIE ZUGSPITZE, DIE ZUGSPITZE, DIE ZUGSPITZE%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " LIKE " + c.pattern);
        EXPECT_EQ(JetLikeMatch(c.text, c.pattern, U'\\'), c.matches);
        EXPECT_EQ(JetLikePattern(c.pattern, U'\\').Matches(c.text), c.matches);
    }
}

TEST(JetLike, PreparedLiteralSearchAgreesWithTheMatcherOnLongMixedTexts) {
    // Pieces that put case forms of every length, broken UTF-8 and the literals' bytes at
    // every place of texts long enough for the sixteen-place steps and their tail.
    const std::vector<std::string> pieces = {
        "a",        "A",      "b",         "k",      "K",         "\u212A",
        "s",        "S",      "\u017F",    "\u00FC", "\u00DC",    "\u00DF",
        "\u1E9E",   " ",      "\xFC",      "\xDC",   "\xBC",      "\xC3",
        "\xE2\x84", "\u00E9", "Zugspitze", "kü",     "K\u00DCSS", "s\u00FC\u00DF"};
    const std::vector<std::string> patterns = {"%kü%", "%süß%", "%SÜSS%",        "%as%",
                                               "%ü%",  "%a b%", "%ab%",          "%zugspitze%",
                                               "%ßa%", "%é%",   "%\u00BC\u00BC%"};
    std::mt19937 random(15);
    int matches = 0, checks = 0;
    for (int text = 0; text < 3000; ++text) {
        std::string subject;
        const int length = static_cast<int>(random() % 70);
        for (int i = 0; i < length; ++i)
            subject += pieces[random() % pieces.size()];
        for (const std::string& pattern : patterns) {
            const bool expected = JetLikeMatch(subject, pattern);
            ASSERT_EQ(JetLikePattern(pattern, 0).Matches(subject), expected)
                << "'" << subject << "' LIKE '" << pattern << "'";
            matches += expected ? 1 : 0;
            ++checks;
        }
    }
    // Both outcomes occur often enough to mean something.
    EXPECT_GT(matches, checks / 10);
    EXPECT_LT(matches, checks * 9 / 10);
}

TEST(JetLike, BrokenUtf8ComparesByteForByte) {
    EXPECT_TRUE(JetLikeMatch("a\xC3", "A_"));
    EXPECT_TRUE(JetLikeMatch("\xFF\xFE", "%\xFE"));
    EXPECT_FALSE(JetLikeMatch("\xFF", "\xFE"));
}

}  // namespace
}  // namespace recolino
