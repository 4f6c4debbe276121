#include "epg/xmltv_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "xmltv_test_support.h"

namespace recolino {
namespace {

/// One broadcast on channel "a" with the given start and title elements.
std::string Programme(const std::string& start, const std::string& inside) {
    return "<programme start=\"" + start + "\" channel=\"a\">" + inside + "</programme>";
}

std::string GoodProgramme(const std::string& title) {
    return Programme("20270327201500 +0100", "<title>" + title + "</title>");
}

/// Entities that expand ten times per level: nine levels make a gigabyte of text.
std::string EntityBomb() {
    std::string declarations = "<!ENTITY e0 \"laugh\">";
    for (int level = 1; level <= 9; ++level) {
        declarations += "<!ENTITY e" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i)
            declarations += "&e" + std::to_string(level - 1) + ";";
        declarations += "\">";
    }
    return "<!DOCTYPE tv [" + declarations + "]><tv>" + GoodProgramme("&e9;") + "</tv>";
}

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    repeated.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

struct ReadResult {
    std::vector<XmlTvProgramme> programmes;
    std::optional<XmlTvError> error;
    int skipped = 0;
    XmlTvSkips skips;
    bool complete = false;
};

ReadResult ReadXml(const std::string& xml, const std::string& language = "de",
                   std::size_t pieceBytes = XmlTvReader::kPieceBytes) {
    ReadResult result;
    XmlTvReader reader(
        language,
        [&result](XmlTvProgramme&& programme) {
            result.programmes.push_back(std::move(programme));
        },
        pieceBytes);
    std::istringstream in(xml);
    result.complete = reader.Read(in, [] { return false; });
    result.error = reader.Error();
    result.skipped = reader.Skipped();
    result.skips = reader.Skips();
    return result;
}

std::vector<std::string> Titles(const ReadResult& result) {
    std::vector<std::string> titles;
    for (const XmlTvProgramme& programme : result.programmes)
        titles.push_back(programme.title);
    return titles;
}

struct InputCase {
    const char* what;
    std::string xml;
    std::vector<std::string> titles;  ///< handed over before the end or the error
    const char* error;                ///< part of the reason; nullptr: read to the end
    int skipped;
};

TEST(XmlTvReaderTest, BadInputStopsWithAReasonOrSkipsTheBroadcast) {
    const InputCase cases[] = {
        {"cut off", "<tv>" + GoodProgramme("A") + "<programme start=", {"A"}, "unclosed token", 0},
        {"mismatched tag",
         "<tv>" + GoodProgramme("A") + "<title>B</titel></tv>",
         {"A"},
         "mismatched tag",
         0},
        {"empty file", "", {}, "no element found", 0},
        {"not XMLTV",
         "<rss><channel><title>News</title></channel></rss>",
         {},
         "keine XMLTV-Datei (Wurzelelement <rss>)",
         0},
        {"entity expansion bomb", EntityBomb(), {}, "Entity-Deklarationen", 0},
        {"external entity",
         "<!DOCTYPE tv [<!ENTITY secret SYSTEM \"file:///etc/hostname\">]><tv>" +
             GoodProgramme("&secret;") + "</tv>",
         {},
         "Entity-Deklarationen",
         0},
        {"external parameter entity",
         "<!DOCTYPE tv [<!ENTITY % p SYSTEM \"file:///etc/hostname\"> %p;]><tv/>",
         {},
         "Entity-Deklarationen",
         0},
        {"external DTD is never read",
         "<!DOCTYPE tv SYSTEM \"/nonexistent/xmltv.dtd\"><tv>" + GoodProgramme("A &amp; B") +
             "</tv>",
         {"A & B"},
         nullptr,
         0},
        {"bad or missing start, empty title",
         "<tv>" + Programme("20270327201500 +2500", "<title>offset</title>") +
             Programme("", "<title>no start</title>") +
             Programme("2027-03-27 20:15", "<title>other format</title>") +
             Programme("20270327201500 +0100", "<title> </title>") +
             Programme("20270327201500 +0100", "<desc>no title</desc>") + GoodProgramme("kept") +
             "</tv>",
         {"kept"},
         nullptr,
         5},
        {"nesting deeper than any guide",
         "<tv>" + GoodProgramme("A") + "<x>" + Repeated("<x>", 2000000) + "</tv>",
         {"A"},
         "tiefer als 64 Ebenen",
         0},
        {"nesting to the limit",
         "<tv>" + Repeated("<x>", 63) + Repeated("</x>", 63) + GoodProgramme("A") + "</tv>",
         {"A"},
         nullptr,
         0},
        {"attribute beyond any tag's size",
         "<tv>" + GoodProgramme("A") + Programme(std::string(2 * 1024 * 1024, '2'), "") + "</tv>",
         {"A"},
         "Tag länger als 1048576 Bytes",
         0},
        {"comment beyond any tag's size",
         "<tv>" + GoodProgramme("A") + "<!--" + std::string(2 * 1024 * 1024, 'c') + "-->" +
             GoodProgramme("B") + "</tv>",
         {"A"},
         "Tag länger als 1048576 Bytes",
         0},
        {"long text outside tags is no tag",
         "<tv>" +
             Programme("20270327201500 +0100",
                       "<title>A</title><desc>" + std::string(2 * 1024 * 1024, 'd') + "</desc>") +
             "</tv>",
         {"A"},
         nullptr,
         0},
        {"Latin-1 file",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><tv>" + GoodProgramme("M\xFCller") +
             "</tv>",
         {"Müller"},
         nullptr,
         0},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult result = ReadXml(c.xml);
        EXPECT_EQ(Titles(result), c.titles);
        EXPECT_EQ(result.complete, c.error == nullptr);
        if (c.error != nullptr) {
            ASSERT_TRUE(result.error);
            EXPECT_NE(result.error->reason.find(c.error), std::string::npos)
                << result.error->reason;
            EXPECT_GE(result.error->line, 1);
        } else {
            EXPECT_FALSE(result.error);
        }
        EXPECT_EQ(result.skipped, c.skipped);
    }
}

TEST(XmlTvReaderTest, MoreChannelsThanAnyGuideHasEndTheRead) {
    std::string declared;
    std::string broadcasts;
    for (std::size_t i = 0; i <= XmlTvReader::kMaxChannels; ++i) {
        const std::string id = "c" + std::to_string(i);
        declared += "<channel id=\"" + id + "\"><display-name>" + id + "</display-name></channel>";
        broadcasts += "<programme start=\"20270327201500 +0100\" channel=\"" + id +
                      "\"><title>T</title></programme>";
    }
    for (const std::string& xml : {"<tv>" + declared + "</tv>", "<tv>" + broadcasts + "</tv>"}) {
        const ReadResult result = ReadXml(xml);
        EXPECT_FALSE(result.complete);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->reason, "mehr als 10000 Kanäle");
        EXPECT_LE(result.programmes.size(), XmlTvReader::kMaxChannels);
    }
    // A channel seen already is no new one: the limit counts channels, not broadcasts.
    const std::string half = broadcasts.substr(0, broadcasts.find("channel=\"c5000\""));
    const std::string lastHalf = half.substr(0, half.rfind("<programme"));
    EXPECT_TRUE(ReadXml("<tv>" + lastHalf + lastHalf + lastHalf + "</tv>").complete);
}

TEST(XmlTvReaderTest, LongTextsAreCutWithoutBreakingACharacter) {
    std::string umlauts;
    for (int i = 0; i < 100000; ++i)
        umlauts += "ü";
    const ReadResult result =
        ReadXml("<tv><channel id=\"a\"><display-name>" + umlauts + "</display-name></channel>" +
                Programme("20270327201500 +0100",
                          "<title>" + umlauts + "</title><desc>x" + umlauts + "</desc>") +
                "</tv>");
    ASSERT_EQ(result.programmes.size(), 1u);
    const XmlTvProgramme& programme = result.programmes[0];
    EXPECT_EQ(programme.channel.size(), 2 * XmlTvReader::kMaxChannelChars);
    EXPECT_EQ(programme.title.size(), 2 * XmlTvReader::kMaxTitleChars);
    EXPECT_EQ(programme.description.size(), XmlTvReader::kMaxDescriptionBytes - 1);
    EXPECT_EQ(programme.description.substr(programme.description.size() - 2), "ü");
}

TEST(XmlTvReaderTest, TextsInTheWantedLanguageWinElseTheFirst) {
    const std::string xml =
        "<tv>" +
        Programme("20270327201500 +0100",
                  "<title lang=\"en\">Crime Scene</title><title lang=\"de\">Tatort</title>"
                  "<desc lang=\"fr\">Une enquête</desc><desc lang=\"en\">A case</desc>") +
        "</tv>";
    struct LanguageCase {
        const char* language;
        const char* title;
        const char* description;
    };
    const LanguageCase cases[] = {
        {"de", "Tatort", "Une enquête"},
        {"en", "Crime Scene", "A case"},
        {"it", "Crime Scene", "Une enquête"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        const ReadResult result = ReadXml(xml, c.language);
        ASSERT_EQ(result.programmes.size(), 1u);
        EXPECT_EQ(result.programmes[0].title, c.title);
        EXPECT_EQ(result.programmes[0].description, c.description);
    }
}

TEST(XmlTvReaderTest, WherePiecesEndChangesNothing) {
    // Texts, attributes and multi-byte characters split across pieces are read whole.
    const std::string xml = test::XmlTvFixture();
    const ReadResult whole = ReadXml(xml);
    ASSERT_FALSE(whole.programmes.empty());
    for (const std::size_t pieceBytes : {std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
        SCOPED_TRACE(pieceBytes);
        const ReadResult pieces = ReadXml(xml, "de", pieceBytes);
        EXPECT_TRUE(pieces.complete);
        ASSERT_EQ(pieces.programmes.size(), whole.programmes.size());
        for (std::size_t i = 0; i < whole.programmes.size(); ++i) {
            const XmlTvProgramme& a = pieces.programmes[i];
            const XmlTvProgramme& b = whole.programmes[i];
            EXPECT_EQ(std::tie(a.channel, a.start, a.stop, a.title, a.description),
                      std::tie(b.channel, b.start, b.stop, b.title, b.description));
        }
    }
}

TEST(XmlTvReaderTest, CancelStopsBetweenPiecesWithoutAnError) {
    std::string xml = "<tv>";
    for (int i = 0; i < 5000; ++i)
        xml += GoodProgramme("A");
    xml += "</tv>";
    int handedOver = 0;
    int asked = 0;
    XmlTvReader reader("de", [&handedOver](XmlTvProgramme&&) { ++handedOver; });
    std::istringstream in(xml);
    EXPECT_FALSE(reader.Read(in, [&asked] { return ++asked > 1; }));
    EXPECT_FALSE(reader.Error());
    EXPECT_GT(handedOver, 0);
    EXPECT_LT(handedOver, 5000);
}

}  // namespace
}  // namespace recolino
