#include "power/cmos_dump.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/fake/fake_cmos_ports.h"
#include "power/power_test_environment.h"

namespace recolino {
namespace {

std::string DumpText(int lines, const std::string& lineEnd = "\r\n") {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += std::to_string(i) + lineEnd;
    }
    return text;
}

class CmosDumpTest : public ::testing::Test {
  protected:
    CmosDumpTest() {
        for (int a = 0; a < kCmosSize; ++a) {
            ports.bytes[a] = static_cast<std::uint8_t>(a);
        }
    }

    test::PowerTestEnvironment env;
    platform::FakeCmosPorts ports;
    TCmosAccess access{ports, env.clock};
};

TEST_F(CmosDumpTest, OnlyExactly128NumbersFrom0To255AreADump) {
    struct Case {
        const char* name;
        std::string text;
        bool valid;
    };
    const std::string ninetyNine = DumpText(99);
    const Case cases[] = {
        {"128 lines", DumpText(128), true},
        {"LF line ends and blank lines at the end", DumpText(128, "\n") + "\n \n", true},
        {"blanks around the numbers", " 0 \r\n" + DumpText(128).substr(3), true},
        {"127 lines", DumpText(127), false},
        {"129 lines", DumpText(129), false},
        {"256", DumpText(127) + "256\r\n", false},
        {"negative", "-1\r\n" + DumpText(128).substr(3), false},
        {"text", ninetyNine + "abc\r\n" + DumpText(128).substr(ninetyNine.size() + 4), false},
        {"blank line inside", "\r\n" + DumpText(128).substr(3), false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = env.dir.File("dump.cms");
        test::WriteBytes(path, c.text);
        EXPECT_EQ(ReadCmosDumpFile(path).has_value(), c.valid);
    }
    mkdir(env.dir.File("folder.cms").c_str(), 0755);
    EXPECT_FALSE(ReadCmosDumpFile(env.dir.File("folder.cms")).has_value());
    EXPECT_FALSE(ReadCmosDumpFile(env.dir.File("missing.cms")).has_value());
}

TEST_F(CmosDumpTest, SavedBytesReadBackAsTheyWere) {
    ASSERT_TRUE(access.OpenCmosAccess());
    const std::optional<CmosBytes> live = ReadAllCmos(access);
    ASSERT_TRUE(live.has_value());
    const std::string path = env.dir.File("backup.cms");
    ASSERT_TRUE(WriteCmosDumpFile(path, *live));

    EXPECT_EQ(test::ReadBytes(path), DumpText(128));
    EXPECT_EQ(ReadCmosDumpFile(path), live);
}

TEST_F(CmosDumpTest, UnreadableBytesGiveNoDump) {
    EXPECT_FALSE(ReadAllCmos(access).has_value()) << "access closed";
    ASSERT_TRUE(access.OpenCmosAccess());
    ports.failingAddresses = {100};
    EXPECT_FALSE(ReadAllCmos(access).has_value());
}

TEST_F(CmosDumpTest, CompareListsDifferencesFromAddress11On) {
    CmosBytes file = ports.bytes;
    EXPECT_EQ(CompareCmosLines(ports.bytes, file),
              std::vector<std::string>{"Keine Unterschiede gefunden !"});

    file[0] = 99;  // the clock registers are not compared
    file[10] = 99;
    file[11] = 200;
    file[127] = 0;
    EXPECT_EQ(CompareCmosLines(ports.bytes, file),
              (std::vector<std::string>{"Adresse | aktuell | Datei", "   11:       11   <>   200",
                                        "  127:      127   <>     0"}));
}

TEST_F(CmosDumpTest, RestoreLeavesTheClockAndStatusRegistersAlone) {
    CmosBytes backup{};
    backup.fill(0xAA);
    ASSERT_TRUE(access.OpenCmosAccess());
    ASSERT_TRUE(RestoreCmosDump(access, backup));
    for (int a = 0; a < kCmosSize; ++a) {
        EXPECT_EQ(ports.bytes[a], a < 14 ? a : 0xAA) << a;
    }

    ports.bytes.fill(0);
    ports.failingAddresses = {50};
    EXPECT_FALSE(RestoreCmosDump(access, backup));
    EXPECT_EQ(ports.bytes[49], 0xAA);
    EXPECT_EQ(ports.bytes[51], 0) << "the restore stops at the failing write";
}

}  // namespace
}  // namespace recolino
