#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace recolino {
namespace {

TEST(ArgumentTextTest, DropsTheProgramPathQuotedOrNot) {
    struct Case {
        const char* commandLine;
        const char* arguments;
    };
    const Case cases[] = {
        {"\"/opt/my apps/recolino\" -add x;y", "-add x;y"},
        {"\"C:\\Programme\\lino\\lino.exe\" -minimize", "-minimize"},
        {"\"/opt/my apps/recolino\"", ""},
        // The one character after the closing quote is dropped, whatever it is.
        {"\"/opt/recolino\"x -del y", " -del y"},
        // No closing quote: only the opening one goes.
        {"\"/opt/my apps/recolino", "/opt/my apps/recolino"},
        {"/usr/bin/recolino -add a b", " -add a b"},
        {"/usr/bin/recolino", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        EXPECT_EQ(ArgumentText(c.commandLine), c.arguments);
    }
}

TEST(CommandWordsTest, QuotedStretchIsOneWordWithoutItsQuotes) {
    EXPECT_EQ(CommandWords(" -add \"a b\" c  "), (std::vector<std::string>{"-add", "a b", "c"}));
    EXPECT_EQ(CommandWords("x\"y z\"w"), (std::vector<std::string>{"xy zw"}));
    EXPECT_TRUE(CommandWords("   ").empty());
}

TEST(HasSwitchTest, MatchesWholeWordsOfTheArgumentsIgnoringCase) {
    struct Case {
        const char* commandLine;
        bool expected;
    };
    const Case cases[] = {
        {"\"/opt/my apps/recolino\" -MINIMIZE", true},
        {"/usr/bin/recolino -add x -minimize", true},
        {"/usr/bin/recolino \"-minimize\"", true},
        {"/usr/bin/recolino -minimized", false},
        {"/usr/bin/recolino --minimize", false},
        // The program path is never a switch.
        {"\"/opt/-minimize\"", false},
        {"/opt/-minimize", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        EXPECT_EQ(HasSwitch(c.commandLine, "-minimize"), c.expected);
    }
}

TEST(JoinCommandLineTest, ReadsBackThroughTheArgumentRule) {
    const std::string add = "20.04.2004;20:15;20.04.2004;21:45;ZDF;Tatort am Sonntag";
    const std::string oneArgument = JoinCommandLine({"/opt/my apps/recolino", "-add", add});
    const std::string splitByShell =
        JoinCommandLine({"/opt/my apps/recolino", "-add",
                         "20.04.2004;20:15;20.04.2004;21:45;ZDF;Tatort", "am", "Sonntag"});
    EXPECT_EQ(oneArgument, "\"/opt/my apps/recolino\" -add " + add);
    EXPECT_EQ(ArgumentText(oneArgument), "-add " + add);
    EXPECT_EQ(splitByShell, oneArgument);

    const std::string plain = JoinCommandLine({"/usr/bin/recolino", "-minimize"});
    EXPECT_EQ(plain, "/usr/bin/recolino -minimize");
    EXPECT_TRUE(HasSwitch(plain, "-minimize"));
    EXPECT_EQ(ArgumentText(JoinCommandLine({"/usr/bin/recolino"})), "");
}

}  // namespace
}  // namespace recolino
