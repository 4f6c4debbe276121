#include "epg/tvmovie_text.h"

#include <gtest/gtest.h>

#include "epg/epg.h"

namespace recolino {
namespace {

TEST(TvMovieTextTest, DecodesEntitiesInTheirOrderAndRemovesUnknownOnes) {
    struct Case {
        const char* text;
        const char* decoded;
    } const cases[] = {
        {"Tom &amp;amp; Jerry", "Tom & Jerry"},
        {"Krimi &foo; heute", "Krimi  heute"},
        {"A & B; C", "A & B; C"},  // a blank inside: not an entity
        {"Rock & Roll im Jahr 2000; live", "Rock & Roll im Jahr 2000; live"},  // too far apart
        {"a; b &x;", "a; b &x;"},  // the first ";" comes before the "&"
        {"&bdquo;Wer?&ldquo; &ndash; 5&euro;", "\"Wer?\"  -  5\u20ac"},
        {"&lt;b&gt; &sect;1 &reg; &copy; &micro;", "<b> \u00a71 \u00ae \u00a9 \u00b5"},
        {"&lsquo;x&rsquo; &sbquo; &quot; &nbsp;&mdash;", "\u2018x\u2019 \u201a \"  -"},
        {"ohne Entit\u00e4t", "ohne Entit\u00e4t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecodeHtmlEntities(c.text), c.decoded);
    }
}

TEST(TvMovieTextTest, DauerGivesTheMinutesOfItsFirstWord) {
    struct Case {
        const char* dauer;
        int minutes;
    } const cases[] = {{"95 Min.", 95}, {"", 120}, {" 45 ", 45}, {"0", 120}, {"ca. 90", 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dauer);
        EXPECT_EQ(DurationMinutes(c.dauer), c.minutes);
    }
}

}  // namespace
}  // namespace recolino
