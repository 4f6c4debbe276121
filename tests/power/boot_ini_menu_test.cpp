#include "power/boot_ini_menu.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace recolino {
namespace {

constexpr const char* kBootIni =
    "[boot loader]\r\n"
    "timeout=30\r\n"
    "default=multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS\r\n"
    "[operating systems]\r\n"
    "multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Windows XP Professional\" /fastdetect\r\n"
    "multi(0)disk(0)rdisk(0)partition(2)\\WINREC=\"Aufnahme-System\" /fastdetect\r\n"
    "multi(0)disk(0)rdisk(0)partition(3)\\EMPTY=\r\n";

class BootIniMenuTest : public ::testing::Test {
  protected:
    BootIniMenuTest() { test::WriteBytes(path, kBootIni); }

    test::TempDir dir;
    std::string path = dir.File("boot.ini");
    TBootIniMenu menu{path, "C:\\WINDOWS"};
};

TEST_F(BootIniMenuTest, DefaultIsWrittenAsGivenForAnEntrySpelledInAnotherCase) {
    const std::string given = "MULTI(0)DISK(0)RDISK(0)PARTITION(2)\\winrec";

    EXPECT_TRUE(menu.IsBootEntry(given));
    EXPECT_TRUE(menu.SetBootDefault(given));

    const std::string written = test::ReadBytes(path);
    EXPECT_NE(written.find("default=" + given + "\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("timeout=30\r\n"), std::string::npos);
    EXPECT_NE(written.find("partition(1)\\WINDOWS=\"Windows XP Professional\" /fastdetect"),
              std::string::npos);
}

TEST_F(BootIniMenuTest, UnknownEmptyOrValuelessEntriesLeaveTheFileAlone) {
    for (const char* name : {"multi(0)disk(0)rdisk(0)partition(9)\\WINDOWS", "",
                             "multi(0)disk(0)rdisk(0)partition(3)\\EMPTY"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(menu.SetBootDefault(name));
        EXPECT_EQ(test::ReadBytes(path), kBootIni);
    }
    EXPECT_FALSE(menu.IsBootEntry(""));
}

TEST_F(BootIniMenuTest, MissingFileHasNoEntriesAndIsNotCreated) {
    TBootIniMenu missing{dir.File("none.ini"), "C:\\WINDOWS"};

    EXPECT_TRUE(missing.Entries().empty());
    EXPECT_FALSE(missing.IsBootEntry("multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS"));
    EXPECT_FALSE(missing.SetBootDefault("multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS"));
    EXPECT_TRUE(test::ReadBytes(dir.File("none.ini")).empty());
}

TEST_F(BootIniMenuTest, EntriesComeFromTheSystemsSection) {
    const std::vector<platform::BootEntry> entries = menu.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].Key, "multi(0)disk(0)rdisk(0)partition(2)\\WINREC");
    EXPECT_EQ(entries[1].Description, "\"Aufnahme-System\" /fastdetect");
}

TEST_F(BootIniMenuTest, RunningSystemIsToldByItsFolderOnly) {
    EXPECT_EQ(menu.IsRunning("multi(0)disk(0)rdisk(0)partition(1)\\windows"), true);
    EXPECT_EQ(menu.IsRunning("multi(0)disk(0)rdisk(0)partition(4)\\WINDOWS"), true);
    EXPECT_EQ(menu.IsRunning("multi(0)disk(0)rdisk(0)partition(2)\\WINREC"), false);

    TBootIniMenu notWindows{path, ""};
    EXPECT_EQ(notWindows.IsRunning("multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS"), std::nullopt);
}

}  // namespace
}  // namespace recolino
