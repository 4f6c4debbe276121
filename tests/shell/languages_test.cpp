#include "shell/languages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "shell/installed_files.h"
#include "shell/paths.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using Strings = std::vector<std::string>;
using Files = std::vector<std::pair<std::string, std::string>>;

/// A program folder holding the given files (relative names, "name=first line").
class Installation {
  public:
    explicit Installation(const Files& files) {
        for (const auto& [name, firstLine] : files) {
            const std::filesystem::path path = dir_.File(name);
            std::filesystem::create_directories(path.parent_path());
            test::WriteBytes(path.string(), firstLine.empty() ? "" : firstLine + "\r\n[Misc]\r\n");
        }
    }
    const std::string& Folder() const { return dir_.Path(); }

  private:
    test::TempDir dir_;
};

TEST(LanguagesTest, ListOffersNamedFilesAndTheBuiltInGerman) {
    Installation installed(Files{{"language/English.lng", ";English"},
                                 {"language/Short.lng", "abc"},
                                 {"language/Four.lng", ";abc"},
                                 {"language/Empty.lng", ""},
                                 {"language/readme.txt", "Not a translation"}});
    std::filesystem::create_directory(installed.Folder() + "/language/Folder.lng");
    const LanguageList list = ListLanguages(installed.Folder());
    EXPECT_EQ(list.names, (Strings{"English", "abc", "Deutsch"}));
    EXPECT_EQ(list.files, (Strings{"language\\english.lng", "language\\four.lng", "German.lng"}));
}

TEST(LanguagesTest, AnInstalledGermanIsNotAddedTwice) {
    for (const char* name : {"Deutsch", "German"}) {
        SCOPED_TRACE(name);
        Installation installed(Files{{"language/German.lng", name}});
        EXPECT_EQ(ListLanguages(installed.Folder()).names, Strings{name});
    }
    Installation nothing(Files{});
    const LanguageList list = ListLanguages(nothing.Folder());
    EXPECT_EQ(list.names, Strings{"Deutsch"});
    EXPECT_EQ(list.files, Strings{"German.lng"});
}

TEST(LanguagesTest, StartUpChoice) {
    using Opt = std::optional<std::string>;
    const Files englishAndFrench = {{"language/English.lng", "English"},
                                    {"language/French.lng", "Francais"}};
    const Files germanOnly = {{"language/German.lng", "Deutsch"}};
    struct Case {
        const char* what;
        const Files& files;
        Opt langFile;
        Opt olderLangFile;
        const char* userLanguage;
        const char* expected;
    } const cases[] = {
        {"German user, German installed",
         germanOnly,
         {},
         {},
         "de_DE.UTF-8",
         "language\\German.lng"},
        {"German user, no German file: built-in German",
         englishAndFrench,
         {},
         {},
         "de_DE.UTF-8",
         ""},
        {"English user, English file",
         englishAndFrench,
         {},
         {},
         "en_US.UTF-8",
         "language\\English.lng"},
        {"German chosen in the list: built-in", englishAndFrench, "German.lng", {}, "en", ""},
        {"built-in stored as empty", englishAndFrench, "", {}, "en", ""},
        {"older key names German: built-in",
         englishAndFrench,
         {},
         "language\\German.lng",
         "en",
         ""},
        {"other user", germanOnly, {}, {}, "en_GB", ""},
        {"bare name gets the folder",
         englishAndFrench,
         "French.lng",
         {},
         "C",
         "language\\French.lng"},
        {"path kept", englishAndFrench, "language/French.lng", {}, "C", "language/French.lng"},
        {"older key wins", englishAndFrench, "French.lng", "language\\English.lng", "de",
         "language\\English.lng"},
        {"older bare name looked up in the folder",
         englishAndFrench,
         {},
         "French.lng",
         "de",
         "language\\French.lng"},
        {"missing file falls back to English",
         englishAndFrench,
         "language\\Dutch.lng",
         {},
         "de",
         "language\\English.lng"},
        {"lower-cased stored name",
         englishAndFrench,
         "language\\french.lng",
         {},
         "en",
         "language\\french.lng"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Installation installed(c.files);
        EXPECT_EQ(
            ChooseLanguageFile({c.langFile, c.olderLangFile}, c.userLanguage, installed.Folder()),
            c.expected);
    }
}

TEST(LanguagesTest, UserLanguageFollowsTheLocaleVariables) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    EXPECT_EQ(UserLanguageFromEnvironment(), "");
    setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(UserLanguageFromEnvironment(), "en_US.UTF-8");
    setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
    EXPECT_EQ(UserLanguageFromEnvironment(), "de_DE.UTF-8");
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) {
            setenv(names[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

TEST(LanguagesTest, HelpFileChoice) {
    struct Case {
        bool handbook;
        bool manual;
        const char* languageFile;
        const char* expected;
    } const cases[] = {
        {true, true, "language\\German.lng", "Doc/Handbuch.html"},
        {true, true, "language/german.lng", "Doc/Handbuch.html"},
        {true, true, "", "Doc/Handbuch.html"},
        {true, true, "language\\english.lng", "Doc/Manual.html"},
        {true, false, "language\\english.lng", "Doc/Handbuch.html"},
        {false, true, "language\\German.lng", "Doc/Manual.html"},
        {false, false, "language\\German.lng", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.languageFile) + (c.handbook ? " handbook" : "") +
                     (c.manual ? " manual" : ""));
        Files files;
        if (c.handbook) {
            files.emplace_back("Doc/Handbuch.html", "chm");
        }
        if (c.manual) {
            files.emplace_back("Doc/Manual.html", "chm");
        }
        Installation installed(files);
        EXPECT_EQ(ChooseHelpFile(c.languageFile, installed.Folder()), c.expected);
    }
}

/// An installed program whose program folder is the user's data folder.
class InstalledProgram : public ::testing::Test {
  protected:
    InstalledProgram()
        : previousProgram_(ProgramFolder()), previousInstalled_(InstalledDataFolder()) {
        SetInstalledDataFolder(installed_.Folder());
        SetProgramFolder(user_.Path());
    }
    ~InstalledProgram() override {
        SetProgramFolder(previousProgram_);
        SetInstalledDataFolder(previousInstalled_);
    }

    Installation installed_{Files{{"language/English.lng", ";English"},
                                  {"Doc/Handbuch.html", "<html>"},
                                  {"Doc/Manual.html", "<html>"}}};
    test::TempDir user_;

  private:
    std::string previousProgram_;
    std::string previousInstalled_;
};

TEST_F(InstalledProgram, TranslationsAndManualComeFromTheInstallation) {
    EXPECT_EQ(ResolveLanguagePath("language\\english.lng"),
              installed_.Folder() + "/language/English.lng");
    EXPECT_EQ(ListLanguages(LanguageBase()).names, (Strings{"English", "Deutsch"}));
    EXPECT_EQ(ManualPath("language\\english.lng"), installed_.Folder() + "/Doc/Manual.html");
    EXPECT_EQ(ManualPath(""), installed_.Folder() + "/Doc/Handbuch.html");
}

TEST_F(InstalledProgram, TheUsersOwnTranslationsWin) {
    const std::string own = user_.File("language/English.lng");
    std::filesystem::create_directories(user_.File("language"));
    test::WriteBytes(own, ";My English\r\n");
    EXPECT_EQ(ResolveLanguagePath("language\\english.lng"), own);
    EXPECT_EQ(ListLanguages(LanguageBase()).names, (Strings{"My English", "Deutsch"}));
}

}  // namespace
}  // namespace recolino
