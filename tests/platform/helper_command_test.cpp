#include "platform/linux/helper_command.h"

#include <gtest/gtest.h>

namespace recolino::platform {
namespace {

using Args = std::vector<std::string>;

std::string Joined(const Args& args) {
    std::string text;
    for (const std::string& arg : args) {
        text += "[" + arg + "]";
    }
    return text;
}

TEST(HelperCommandTest, AcceptsTheFixedCommandSetAndReadsItsOwnArgumentsBack) {
    struct Case {
        Args args;
        HelperCommand expected;
    };
    const Case cases[] = {
        {{"cmos-read", "0"}, {HelperOperation::CmosRead, 0, 0, 0, ""}},
        {{"cmos-read", "127"}, {HelperOperation::CmosRead, 127, 0, 0, ""}},
        {{"cmos-write", "14", "0"}, {HelperOperation::CmosWrite, 14, 0, 0, ""}},
        {{"cmos-write", "126", "255"}, {HelperOperation::CmosWrite, 126, 255, 0, ""}},
        {{"rtc-wake", "1777831740"}, {HelperOperation::RtcWake, 0, 0, 1777831740, ""}},
        {{"rtc-wake", "clear"}, {HelperOperation::RtcClear, 0, 0, 0, ""}},
        {{"boot-default", "gnulinux-advanced-1>gnulinux-6.1-advanced-1"},
         {HelperOperation::BootDefault, 0, 0, 0, "gnulinux-advanced-1>gnulinux-6.1-advanced-1"}},
        {{"boot-once", "Windows Boot Manager (on /dev/sda1)"},
         {HelperOperation::BootOnce, 0, 0, 0, "Windows Boot Manager (on /dev/sda1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const std::optional<HelperCommand> command = ParseHelperCommand(c.args);
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(*command, c.expected);
        EXPECT_EQ(HelperArguments(*command), c.args);
    }
}

TEST(HelperCommandTest, RefusesEverythingElse) {
    const Args cases[] = {
        {},
        {"cmos-read"},
        {"cmos-read", "128"},
        {"cmos-read", "-1"},
        {"cmos-read", "+5"},
        {"cmos-read", "05"},
        {"cmos-read", "0x10"},
        {"cmos-read", " 5"},
        {"cmos-read", "5", "6"},
        {"cmos-write", "13", "1"},  // clock and status registers belong to the kernel
        {"cmos-write", "90", "256"},
        {"cmos-write", "90"},
        {"cmos-write", "90", "1", "2"},
        {"rtc-wake", "0"},
        {"rtc-wake", "-1"},
        {"rtc-wake", "99999999999999999999"},
        {"rtc-wake", "1777831740.5"},
        {"rtc-wake"},
        {"boot-default", ""},
        {"boot-default", "--help"},
        {"boot-once", "-"},
        {"boot-once", "entry\nGRUB_DEFAULT=0"},
        {"boot-once", std::string(513, 'a')},
        {"boot-once", "a", "b"},
        {"CMOS-READ", "5"},
        {"shell", "/bin/sh"},
    };
    for (const Args& args : cases) {
        SCOPED_TRACE(Joined(args));
        EXPECT_FALSE(ParseHelperCommand(args).has_value());
    }
}

}  // namespace
}  // namespace recolino::platform
