#include "shell/dde_poke.h"

#include <gtest/gtest.h>

#include "shell/format_settings.h"

namespace recolino {
namespace {

class DdePokeTest : public ::testing::Test {
  protected:
    DdePokeTest() { SetCurrentFormat(FormatSettings::German()); }
};

TEST_F(DdePokeTest, BuildsTheAddCommandFromTheFourValues) {
    const PokeCommand poke =
        CommandFromPoke("Beginn=200404202015\r\nDauer=90\r\nSender=ZDF\r\nSendung=Tatort\r\n");
    EXPECT_EQ(poke.badValue, "");
    EXPECT_EQ(poke.commandLine, "DoRecord -add 20.4.2004;20:15;20.04.2004;21:45;ZDF;Tatort");
}

TEST_F(DdePokeTest, TakesFirstFieldsIgnoresNameCaseAndCrossesMidnight) {
    const PokeCommand poke = CommandFromPoke(
        "sendung=Tatort;Folge 2\nSENDER=ZDF;ZDFneo\nbeginn=200412312305;x\ndauer=60\nKanal=7");
    EXPECT_EQ(poke.commandLine, "DoRecord -add 31.12.2004;23:5;01.01.2005;00:05;ZDF;Tatort");
}

TEST_F(DdePokeTest, NamesTheValueThatCannotBeRead) {
    struct Case {
        const char* text;
        const char* badValue;
        const char* badText;
    };
    const Case cases[] = {
        {"Dauer=90\nSender=ZDF", "Beginn", ""},
        {"Beginn=2004042020\nDauer=90", "Beginn", "2004042020"},
        {"Beginn=200413202015\nDauer=90", "Beginn", "200413202015"},
        {"Beginn=200402302015\nDauer=90", "Beginn", "200402302015"},
        {"Beginn=200404202415\nDauer=90", "Beginn", "200404202415"},
        {"Beginn=2004-4-20 20\nDauer=90", "Beginn", "2004-4-20 20"},
        {"Beginn=200404202015\nDauer=neunzig", "Dauer", "neunzig"},
        {"Beginn=200404202015\nSender=ZDF", "Dauer", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PokeCommand poke = CommandFromPoke(c.text);
        EXPECT_EQ(poke.commandLine, "");
        EXPECT_EQ(poke.badValue, c.badValue);
        EXPECT_EQ(poke.badText, c.badText);
    }
}

}  // namespace
}  // namespace recolino
