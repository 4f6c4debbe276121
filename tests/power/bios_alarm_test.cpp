#include "power/bios_alarm.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/fake/fake_cmos_ports.h"
#include "power/power_test_environment.h"
#include "shell/date_time.h"

namespace recolino {
namespace {

using Bytes = std::map<int, int>;

class BiosAlarmTest : public ::testing::Test {
  protected:
    void Select(const std::string& profileText) {
        ASSERT_TRUE(ParseCmosProfile(profileText, profiles.Selected));
        profiles.SelectedName = "Test BIOS";
    }
    void Fill(const Bytes& bytes) {
        for (const auto& [address, value] : bytes) {
            ports.bytes[address] = static_cast<std::uint8_t>(value);
        }
    }
    int Checksum(int high, int low) const { return ports.bytes[high] * 256 + ports.bytes[low]; }

    test::PowerTestEnvironment env;
    platform::FakeCmosPorts ports;
    TCmosAccess access{ports, env.clock};
    TCmosProfiles profiles;
    TBiosAlarm alarm{access, profiles, env.clock};
};

TEST_F(BiosAlarmTest, SetBiosAlarmWritesTheBytesOfTheProfile) {
    struct Case {
        const char* name;
        const char* profile;
        Bytes before;
        TDateTime t;
        Bytes after;
    };
    const TDateTime at1405 = EncodeDateTime(2026, 5, 23, 14, 5, 30);
    const Case cases[] = {
        {"binary keeps the bits around the values",
         "85,86,87,88,125,126",
         {{85, 0xE1}, {86, 0xC1}, {87, 0x41}, {88, 0x81}, {125, 0x12}, {126, 0x34}},
         at1405,
         {{85, 0xE0 | 23}, {86, 0xC0 | 14}, {87, 0x40 | 5}, {88, 0x80 | 30}}},
        {"BCD writes two decimal digits and keeps nothing",
         "85,86,87,88,125,126,1",
         {{85, 0xFF}, {86, 0xFF}, {87, 0xFF}, {88, 0xFF}},
         at1405,
         {{85, 0x23}, {86, 0x14}, {87, 0x05}, {88, 0x30}}},
        {"day start bit 2 keeps the bits around the day",
         "85,86,87,-1,-1,-1,0,2",
         {{85, 0x83}},
         at1405,
         {{85, 0xDF}, {86, 14}, {87, 5}}},
        {"no second address leaves the byte after the minute alone",
         "85,86,87",
         {{88, 0x77}},
         at1405,
         {{85, 23}, {86, 14}, {87, 5}, {88, 0x77}}},
        {"the enable byte gets its flags",
         "85,86,87,88,125,126,0,0,90,32",
         {{90, 0x01}},
         at1405,
         {{90, 0x21}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ports.bytes.fill(0);
        Fill(c.before);
        Select(c.profile);
        alarm.SetBiosAlarm(c.t);
        for (const auto& [address, value] : c.after) {
            EXPECT_EQ(ports.bytes[address], value) << "address " << address;
        }
    }
}

TEST_F(BiosAlarmTest, ChecksumFollowsTheChangeOfTheAlarmBytes) {
    struct Case {
        const char* name;
        const char* profile;
        Bytes before;
        int expectedChecksum;
    };
    // BCD 23rd 14:05:30 writes 0x23 + 0x14 + 0x05 + 0x30 = 108.
    const Case cases[] = {
        {"wraps below zero: 0x0005 lowered by 0x80",
         "85,86,87,88,125,126,1",
         {{85, 0xA3}, {86, 0x14}, {87, 0x05}, {88, 0x30}, {125, 0x00}, {126, 0x05}},
         0xFF85},
        {"wraps above 0xFFFF",
         "85,86,87,88,125,126,1",
         {{125, 0xFF}, {126, 0xF0}},
         (0xFFF0 + 108) % 65536},
        {"counts the enable byte",
         "85,86,87,88,125,126,1,0,90,32",
         {{90, 0x01}, {125, 0x01}, {126, 0x00}},
         0x0100 + 108 + 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ports.bytes.fill(0);
        Fill(c.before);
        Select(c.profile);
        alarm.SetBiosAlarm(EncodeDateTime(2026, 5, 23, 14, 5, 30));
        EXPECT_EQ(Checksum(125, 126), c.expectedChecksum);
    }
}

TEST_F(BiosAlarmTest, SetBiosAlarmLogsTheMomentAndClosesTheAccess) {
    Select("85,86,87,88,125,126");
    alarm.SetBiosAlarm(EncodeDateTime(2026, 5, 23, 14, 5, 30));

    EXPECT_TRUE(env.Logged("BIOS-WakeUpTime gesetzt auf: 23.05.2026 14:05:30"));
    EXPECT_FALSE(access.IsOpen());
    EXPECT_FALSE(ports.isOpen);
}

TEST_F(BiosAlarmTest, WithoutProfileNothingIsTouched) {
    Select("85,86,87,88,125,126,0,0,90,32");
    profiles.SelectedName.clear();

    alarm.SetBiosAlarm(EncodeDateTime(2026, 5, 23, 14, 5, 30));
    alarm.ClearBiosAlarm();

    EXPECT_EQ(ports.openCalls, 0);
    EXPECT_EQ(ports.writeCount, 0);
}

TEST_F(BiosAlarmTest, UnopenableCmosIsReportedAndLeftAlone) {
    Select("85,86,87,88,125,126");
    ports.opens = false;

    alarm.SetBiosAlarm(EncodeDateTime(2026, 5, 23, 14, 5, 30));
    const TDateTime read = alarm.ReadBiosAlarm();

    EXPECT_EQ(ports.writeCount, 0);
    EXPECT_EQ(read, -1);
    ASSERT_EQ(env.dialogs.Requests().size(), 2u);
    for (const platform::MessageRequest& request : env.dialogs.Requests()) {
        EXPECT_EQ(request.text, "Fehler beim Zugriff auf das CMOS !");
        EXPECT_EQ(request.kind, platform::DialogKind::Error);
        EXPECT_EQ(request.seconds, 20);
        EXPECT_TRUE(request.sound);
    }
    ASSERT_EQ(env.Errors().size(), 1u);  // only the setting logs the failure
    EXPECT_NE(env.Errors()[0].find("Fehler beim Zugriff auf das CMOS !"), std::string::npos);
}

TEST_F(BiosAlarmTest, ClearBiosAlarmNeedsEnableByteAndChecksum) {
    struct Case {
        const char* name;
        const char* profile;
        int expectedEnable;
        int expectedChecksum;
    };
    const Case cases[] = {
        {"clears the flags and corrects the checksum", "85,86,87,88,125,126,0,0,90,48", 0x01,
         0x1000 - 48},
        {"no enable byte: the alarm stays", "85,86,87,88,125,126", 0x31, 0x1000},
        {"no checksum: the alarm stays", "85,86,87,88,-1,-1,0,0,90,48", 0x31, 0x1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ports.bytes.fill(0);
        Fill({{90, 0x31}, {125, 0x10}, {126, 0x00}});
        Select(c.profile);
        alarm.ClearBiosAlarm();
        EXPECT_EQ(ports.bytes[90], c.expectedEnable);
        EXPECT_EQ(Checksum(125, 126), c.expectedChecksum);
    }
}

TEST_F(BiosAlarmTest, ReadBiosAlarmGivesAMomentOfTheCurrentMonth) {
    struct Case {
        const char* name;
        const char* profile;
        TDateTime today;
        Bytes bytes;
        TDateTime expected;
    };
    const Case cases[] = {
        {"binary bytes lose their top bits",
         "85,86,87,88",
         EncodeDate(2026, 5, 3),
         {{85, 0xE0 | 23}, {86, 0xC0 | 14}, {87, 0xC0 | 5}, {88, 0x80 | 30}},
         EncodeDateTime(2026, 5, 23, 14, 5, 30)},
        {"BCD bytes",
         "85,86,87,88,-1,-1,1",
         EncodeDate(2026, 5, 3),
         {{85, 0x23}, {86, 0x14}, {87, 0x05}, {88, 0x30}},
         EncodeDateTime(2026, 5, 23, 14, 5, 30)},
        {"day start bit 2",
         "85,86,87,-1,-1,-1,0,2",
         EncodeDate(2026, 5, 3),
         {{85, 0xDF}, {86, 14}, {87, 5}},
         EncodeDateTime(2026, 5, 23, 14, 5)},
        {"day 0 keeps today",
         "85,86,87",
         EncodeDate(2026, 5, 3),
         {{86, 20}, {87, 12}},
         EncodeDateTime(2026, 5, 3, 20, 12)},
        {"day 31 in a 30-day month moves on",
         "85,86,87",
         EncodeDate(2026, 4, 10),
         {{85, 31}, {86, 20}},
         EncodeDateTime(2026, 5, 31, 20, 0)},
        {"29 February of a common year becomes the 28th",
         "85,86,87",
         EncodeDate(2026, 2, 10),
         {{85, 29}},
         EncodeDate(2026, 2, 28)},
        {"29 February of a leap year stays",
         "85,86,87",
         EncodeDate(2028, 2, 10),
         {{85, 29}},
         EncodeDate(2028, 2, 29)},
        {"30 February moves to March",
         "85,86,87",
         EncodeDate(2026, 2, 10),
         {{85, 30}},
         EncodeDate(2026, 3, 30)},
        {"day 32 in December has no moment",
         "85,86,87,-1,-1,-1,1",
         EncodeDate(2026, 12, 10),
         {{85, 0x32}},
         -2},
        {"hour 25 has no moment",
         "85,86,87,-1,-1,-1,1",
         EncodeDate(2026, 5, 3),
         {{85, 0x23}, {86, 0x25}},
         -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ports.bytes.fill(0);
        Fill(c.bytes);
        Select(c.profile);
        env.clock.Set(c.today + EncodeTime(9, 30, 0));
        EXPECT_DOUBLE_EQ(alarm.ReadBiosAlarm(), c.expected);
    }
}

TEST_F(BiosAlarmTest, WrittenAlarmReadsBack) {
    const TDateTime t = EncodeDateTime(2026, 5, 23, 14, 5, 30);
    for (const char* profile :
         {"85,86,87,88,125,126", "85,86,87,88,125,126,1", "85,86,87,88,125,126,0,3,90,64"}) {
        SCOPED_TRACE(profile);
        ports.bytes.fill(0xFF);
        Select(profile);
        alarm.SetBiosAlarm(t);
        EXPECT_DOUBLE_EQ(alarm.ReadBiosAlarm(), t);
    }
}

}  // namespace
}  // namespace recolino
