#include "shell/translator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/paths.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

class TranslatorTest : public ::testing::Test {
  protected:
    TranslatorTest() : previousFolder_(ProgramFolder()) {
        SetProgramFolder(dir_.Path());
        std::filesystem::create_directory(dir_.File("language"));
        test::WriteBytes(dir_.File("language/English.lng"),
                         ";English\r\n"
                         "[Misc]\r\n"
                         "Dvr.Msg.Hello=Hello*|*world\r\n"
                         "Dvr.Msg.Empty=\r\n"
                         "; Dvr.Msg.Commented=never\r\n"
                         "[F_Main]\r\n"
                         "F_Main.Caption=Main window\r\n");
    }
    ~TranslatorTest() override {
        SetLanguageFile("");
        SetProgramFolder(previousFolder_);
    }

    test::TempDir dir_;
    std::string previousFolder_;
};

TEST_F(TranslatorTest, MissingFileSectionOrKeyGivesTheDefaultWithLineBreaks) {
    struct Case {
        const char* languageFile;
        const char* key;
        const char* section;
    } const cases[] = {
        {"", "Dvr.Msg.Hello", "Misc"},
        {"language\\Missing.lng", "Dvr.Msg.Hello", "Misc"},
        {"language", "Dvr.Msg.Hello", "Misc"},  // a folder, not a file
        {"language\\English.lng", "Dvr.Msg.Unknown", "Misc"},
        {"language\\English.lng", "Dvr.Msg.Commented", "Misc"},
        {"language\\English.lng", "Dvr.Msg.Hello", "NoSuchSection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.languageFile) + " " + c.key + " " + c.section);
        SetLanguageFile(c.languageFile);
        EXPECT_EQ(TL(c.key, "Zeile 1*|*Zeile 2*|*", c.section), "Zeile 1\r\nZeile 2\r\n");
    }
}

TEST_F(TranslatorTest, StoredTextsAreFoundIgnoringCase) {
    SetLanguageFile("language\\english.lng");  // as the language list stores it
    EXPECT_EQ(LanguageFile(), "language\\english.lng");
    EXPECT_EQ(TL("DVR.MSG.HELLO", "Hallo", "misc"), "Hello\r\nworld");
    EXPECT_EQ(TL("F_Main.Caption", "Hauptfenster", "F_MAIN"), "Main window");
    EXPECT_EQ(TL("Dvr.Msg.Empty", "Leer"), "");  // a stored empty text is a translation

    SetLanguageFile("");
    EXPECT_EQ(LanguageFile(), "");
    EXPECT_EQ(TL("Dvr.Msg.Hello", "Hallo"), "Hallo");
}

}  // namespace
}  // namespace recolino
