#include "shell/ini_file.h"

#include <gtest/gtest.h>

#include "shell/format_settings.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using Lines = std::vector<std::string>;

const Lines kSettings = {
    "; written by lino",
    "[DVR_Setup]",
    "  WaitStartRec = 5 ",
    "CaptureFileMask=yyyy.mm.dd_hh-mm-ss.avi",
    "; a comment inside a section",
    "Filter=a=b;c",
    "waitstartrec=99",
    "no equals sign here",
    "=no key",
    "",
    "[Channels]",
    "1=ARD",
    "2=ZDF",
    "[dvr_setup]",
    "MuteLineIn=1",
};

TEST(IniFileTest, LookupsIgnoreCaseAndTheFirstKeyWins) {
    const IniFile ini(kSettings);
    EXPECT_TRUE(ini.SectionExists("DVR_SETUP"));
    EXPECT_TRUE(ini.ValueExists("dvr_setup", "WAITSTARTREC"));
    EXPECT_FALSE(ini.ValueExists("dvr_setup", "Missing"));
    EXPECT_EQ(ini.ReadInteger("DVR_SETUP", "waitstartrec", 0), 5);
    EXPECT_EQ(ini.ReadString("Dvr_Setup", "Filter", ""), "a=b;c");  // a value may hold "="
    EXPECT_EQ(ini.ReadString("DVR_SETUP", "MuteLineIn", ""), "1");  // a repeated section joins
    EXPECT_EQ(ini.ReadString("Nowhere", "x", "fallback"), "fallback");
    EXPECT_EQ(ini.Sections(), (Lines{"DVR_Setup", "Channels"}));
    EXPECT_EQ(ini.Keys("dvr_setup"),
              (Lines{"WaitStartRec", "CaptureFileMask", "Filter", "MuteLineIn"}));
    EXPECT_EQ(ini.Preamble(), Lines{"; written by lino"});
}

TEST(IniFileTest, TypedReadsFallBackOnValuesThatDoNotParse) {
    const IniFile ini(Lines{"[S]", "Zero=0", "One=1", "Two=2", "Minus=-1", "Text=yes",
                            "Empty=", "Int=42", "Big=99999999999", "Comma=1,5", "Point=1.5",
                            "Float=1,5x", "Spaced=  7  "});
    struct Case {
        const char* key;
        bool asBool;     // with fallback true
        int asInteger;   // with fallback -1
        double asFloat;  // with fallback -1
    } const cases[] = {
        {"Zero", false, 0, 0},     {"One", true, 1, 1},
        {"Two", true, 2, 2},       {"Minus", true, -1, -1},
        {"Text", true, -1, -1},    {"Empty", true, -1, -1},
        {"Int", true, 42, 42},     {"Big", true, -1, 99999999999.0},
        {"Comma", true, -1, 1.5},  {"Point", true, -1, 1.5},
        {"Float", true, -1, -1},   {"Spaced", true, 7, 7},
        {"Missing", true, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.ReadBool("s", c.key, true), c.asBool);
        EXPECT_EQ(ini.ReadInteger("s", c.key, -1), c.asInteger);
        EXPECT_DOUBLE_EQ(ini.ReadFloat("s", c.key, -1), c.asFloat);
    }
    EXPECT_FALSE(ini.ReadBool("s", "Text", false));
}

TEST(IniFileTest, WritesKeepTheFirstSpellingAndOrder) {
    IniFile ini(kSettings);
    ini.WriteInteger("dvr_setup", "WAITSTARTREC", 10);
    ini.WriteBool("DVR_SETUP", "NewFlag", true);
    ini.WriteString("TaskScheduler", "SleepType", "1");
    EXPECT_EQ(ini.ToLines(), (Lines{"; written by lino", "", "[DVR_Setup]", "WaitStartRec=10",
                                    "CaptureFileMask=yyyy.mm.dd_hh-mm-ss.avi", "Filter=a=b;c",
                                    "MuteLineIn=1", "NewFlag=1", "", "[Channels]", "1=ARD", "2=ZDF",
                                    "", "[TaskScheduler]", "SleepType=1"}));
}

TEST(IniFileTest, FloatsAreWrittenWithTheCurrentSeparator) {
    IniFile ini;
    ini.WriteFloat("S", "Moment", 38097.8854166667);
    EXPECT_EQ(ini.ReadString("S", "Moment", ""), "38097,8854166667");
    SetCurrentFormat(FormatSettings::English());
    ini.WriteFloat("S", "Moment", 0.5);
    SetCurrentFormat(FormatSettings::German());
    EXPECT_EQ(ini.ReadString("S", "Moment", ""), "0.5");
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "Moment", 0), 0.5);
}

TEST(IniFileTest, EraseAndDelete) {
    IniFile ini(kSettings);
    ini.EraseSection("CHANNELS");
    ini.DeleteKey("dvr_setup", "filter");
    ini.DeleteKey("dvr_setup", "not there");
    ini.EraseSection("not there");
    EXPECT_FALSE(ini.SectionExists("Channels"));
    EXPECT_EQ(ini.Keys("DVR_SETUP"), (Lines{"WaitStartRec", "CaptureFileMask", "MuteLineIn"}));
    ini.WriteString("Channels", "5", "Arte");
    EXPECT_EQ(ini.Sections(), (Lines{"DVR_Setup", "Channels"}));
    EXPECT_EQ(ini.Keys("Channels"), Lines{"5"});
}

TEST(IniFileTest, LineBreaksInWrittenTextCannotPlantEntries) {
    IniFile ini;
    ini.WriteString("Channels", "1", "Evil\r\n[DVR_SETUP]\r\nCaptureSoftware=/bin/sh");
    ini.WriteString("Sec\ntion", "Ke\ry", "v");
    const IniFile reread(ini.ToLines());
    EXPECT_FALSE(reread.SectionExists("DVR_SETUP"));
    EXPECT_EQ(reread.ReadString("Channels", "1", ""), "Evil  [DVR_SETUP]  CaptureSoftware=/bin/sh");
    EXPECT_EQ(reread.ReadString("Sec tion", "Ke y", ""), "v");
}

TEST(IniFileTest, SaveAndLoadRoundTrip) {
    test::TempDir dir;
    const std::string path = dir.File("lino.ini");
    IniFile ini(Lines{";English", "[Misc]", "DVR.Txt.to=to"});
    ini.WriteString("Misc", "Umlaut", "Größe");
    ASSERT_TRUE(ini.Save(path));
    EXPECT_EQ(test::ReadBytes(path),
              ";English\r\n\r\n[Misc]\r\nDVR.Txt.to=to\r\nUmlaut=Gr\xC3\xB6\xC3\x9F"
              "e\r\n");

    IniFile loaded;
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_EQ(loaded.ToLines(), ini.ToLines());
    EXPECT_EQ(loaded.Preamble(), Lines{";English"});

    EXPECT_FALSE(loaded.Load(dir.File("missing.ini")));
    EXPECT_TRUE(loaded.Sections().empty());
    EXPECT_TRUE(loaded.Preamble().empty());
}

}  // namespace
}  // namespace recolino
