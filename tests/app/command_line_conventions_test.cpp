#include "app/command_line_conventions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/executable_path.h"
#include "platform/linux/helper_command.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using Strings = std::vector<std::string>;

TEST(CommandLineConventionsTest, VersionIsWrittenAndEndsTheRun) {
    std::ostringstream out;
    EXPECT_EQ(RunStandardOption({"recolino", "--version"}, out), 0);
    EXPECT_EQ(out.str(), "Recolino 3.01.188\n");
}

TEST(CommandLineConventionsTest, HelpListsEverySwitchAndMinusHIsTheSame) {
    std::ostringstream help;
    EXPECT_EQ(RunStandardOption({"recolino", "--help"}, help), 0);
    for (std::string_view name : ProgramSwitches()) {
        SCOPED_TRACE(name);
        EXPECT_NE(help.str().find(name), std::string::npos);
    }
    std::ostringstream shortHelp;
    EXPECT_EQ(RunStandardOption({"recolino", "-h"}, shortHelp), 0);
    EXPECT_EQ(shortHelp.str(), help.str());
}

TEST(CommandLineConventionsTest, OnlyAFirstStandardOptionIsTakenUp) {
    for (const Strings& argv :
         {Strings{"recolino"}, Strings{"recolino", "-?"},
          Strings{"recolino", "-minimize", "--version"}, Strings{"recolino", "--VERSION"}}) {
        SCOPED_TRACE(argv.back());
        std::ostringstream out;
        EXPECT_EQ(RunStandardOption(argv, out), std::nullopt);
        EXPECT_EQ(out.str(), "");
    }
}

TEST(CommandLineConventionsTest, UnknownSwitchesAreFound) {
    const struct {
        const char* arguments;
        Strings unknown;
    } cases[] = {
        {"", {}},
        {"-minimize -REACTIVATION /? -RemoveIoDriver", {}},
        {"-platform offscreen -style Fusion", {}},
        {"-minimise --verbose", {"-minimise", "--verbose"}},
        {"-x -add 20.04.2004;20:15;20.04.2004;21:45;ZDF;-y", {"-x"}},
        {"-dde-poke \"Sender=ZDF -z\"", {}},
        {"\"-quoted switch\" word", {"-quoted switch"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(UnknownSwitches(c.arguments), c.unknown);
    }
}

TEST(CommandLineConventionsTest, AnInstalledHelperIsFoundBesideTheProgram) {
    test::TempDir prefix;
    const std::string program = prefix.File("bin/recolino");
    EXPECT_EQ(HelperPathFor(program), platform::kInstalledHelperPath);
    std::filesystem::create_directories(prefix.File("libexec"));
    test::WriteBytes(prefix.File("libexec/recolino-helper"), "");
    EXPECT_EQ(HelperPathFor(program), prefix.File("libexec/recolino-helper"));
    EXPECT_EQ(HelperPathFor(prefix.File("build/recolino")), platform::kInstalledHelperPath);
}

}  // namespace
}  // namespace recolino
