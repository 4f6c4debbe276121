#include "app/startup_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/dvr_log.h"
#include "shell/format_settings.h"
#include "shell/log.h"
#include "shell/text_file.h"
#include "shell/translator.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

namespace fs = std::filesystem;

class StartupSessionTest : public ::testing::Test {
  protected:
    StartupSessionTest() : previousFolder_(fs::current_path()) {
        SetCurrentFormat(FormatSettings::German());
        fs::create_directory(dir_.File("language"));
        fs::copy_file(std::string(RECOLINO_SOURCE_DIR) + "/language/English.lng",
                      dir_.File("language/English.lng"));
        test::WriteBytes(dir_.File("lino.ini"),
                         "[Settings]\r\nLangFile=language\\english.lng\r\n"
                         "[Log]\r\nLogFile=mein.log\r\n");
    }
    ~StartupSessionTest() override {
        fs::current_path(previousFolder_);
        SetLanguageFile("");
    }

    /// The lines of the configured log without their time stamps.
    std::vector<std::string> LogTexts() const {
        std::vector<std::string> texts;
        for (const std::string& line :
             ReadTextLines(dir_.File("mein.log")).value_or(std::vector<std::string>{}))
            texts.push_back(line.substr(line.find(": ") + 2));
        return texts;
    }

    test::TempDir dir_;

  private:
    fs::path previousFolder_;
};

TEST_F(StartupSessionTest, SettingsChooseLanguageAndLogBeforeTheFirstLine) {
    StartupSession session({"/opt/my apps/recolino", "-minimize"}, dir_.Path());

    EXPECT_EQ(fs::current_path(), fs::path(dir_.Path()));
    EXPECT_EQ(session.SettingsPath(), dir_.File("lino.ini"));
    EXPECT_EQ(session.CommandLine(), "\"/opt/my apps/recolino\" -minimize");
    EXPECT_EQ(session.Arguments(), "-minimize");
    EXPECT_TRUE(session.HasSwitch("-MINIMIZE"));
    const LanguageList& languages = session.Languages();
    EXPECT_NE(std::find(languages.names.begin(), languages.names.end(), "English"),
              languages.names.end());

    session.LogStartLine();
    EXPECT_EQ(LogTexts(),
              std::vector<std::string>{"Recolino started with the parameters: -minimize"});
}

TEST_F(StartupSessionTest, ProcessEndLogsItsLineOnceAndSilencesTheLog) {
    {
        StartupSession session({"recolino"}, dir_.Path());
        session.LogStartLine();
        session.EndProcess();
        EXPECT_EQ(ProgramLog(), nullptr);
        LogInfo("after the end");
    }  // the destructor does not end the process a second time
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"Recolino started without parameters.",
                                                    "Recolino ended."}));
}

TEST_F(StartupSessionTest, OnlyAFolderWithoutSettingsFileIsNew) {
    struct Case {
        const char* what;
        const char* settingsFile;  ///< none: no file
        bool isNew;
    };
    const Case cases[] = {{"settings of its own", nullptr, false},
                          {"an empty settings file", "", false},
                          {"no settings file", nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.settingsFile != nullptr)
            test::WriteBytes(dir_.File("lino.ini"), c.settingsFile);
        if (c.isNew)
            fs::remove(dir_.File("lino.ini"));
        const StartupSession session({"recolino"}, dir_.Path());
        EXPECT_EQ(session.IsNewFolder(), c.isNew);
        EXPECT_EQ(fs::exists(dir_.File("lino.ini")), !c.isNew) << "reading writes nothing";
    }
}

}  // namespace
}  // namespace recolino
