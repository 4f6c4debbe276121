#include "shell/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "support/temp_dir.h"

namespace recolino {
namespace {

TEST(PathsTest, ConfiguredNamesResolveAgainstTheBase) {
    struct Case {
        const char* text;
        const char* expected;
    } const cases[] = {
        {"", "/opt/lino"},
        {"   ", "/opt/lino"},
        {"lino.ini", "/opt/lino/lino.ini"},
        {" data\\EPG.mdb ", "/opt/lino/data/EPG.mdb"},
        {"\"language\\German.lng\"", "/opt/lino/language/German.lng"},
        {"\"\"", "/opt/lino/\"\""},  // two characters: the quotes stay
        {".\\scripts\\a.vks", "/opt/lino/scripts/a.vks"},
        {"./scripts/a.vks", "/opt/lino/scripts/a.vks"},
        {"\\Doc\\Handbuch.chm", "/opt/lino/Doc/Handbuch.chm"},
        {"..\\other\\x.txt", "/opt/other/x.txt"},
        {"../x.txt", "/opt/x.txt"},
        {"/var/video/a.avi", "/var/video/a.avi"},
        {"C:\\Programme\\VirtualDub\\VirtualDub.exe", "C:\\Programme\\VirtualDub\\VirtualDub.exe"},
        {"\\\\server\\share", "\\\\server\\share"},
        {"sub/dir\\file", "/opt/lino/sub/dir/file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ResolvePath(c.text, "/opt/lino"), c.expected);
    }
}

TEST(PathsTest, TheProgramFolderIsTheDefaultBase) {
    const std::string previous = ProgramFolder();
    SetProgramFolder("/home/u/lino/");
    EXPECT_EQ(ProgramFolder(), "/home/u/lino");
    EXPECT_EQ(ResolvePath("lino.ini"), "/home/u/lino/lino.ini");
    EXPECT_EQ(ResolvePath("..\\x"), "/home/u/x");
    SetProgramFolder(previous);
}

TEST(PathsTest, MasksMatchWithWildcardsIgnoringCase) {
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    } const cases[] = {
        {"English.lng", "*.lng", true},
        {"ENGLISH.LNG", "*.lng", true},
        {"English.lng.bak", "*.lng", false},
        {"README", "*.*", true},
        {"a.vks", "?.vks", true},
        {"ab.vks", "?.vks", false},
        {"ä.vks", "?.vks", true},
        {"Übersicht.cms", "ü*.CMS", true},
        {"abc", "a*b*c", true},
        {"abxbc", "a*bc", true},
        {"ab", "a*b*c", false},
        {"", "*", true},
        {"x", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " ~ " << c.mask);
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches);
    }
}

TEST(PathsTest, ListFilesGivesSortedMatchingNames) {
    test::TempDir dir;
    test::WriteBytes(dir.File("b.lng"), "x");
    test::WriteBytes(dir.File("A.LNG"), "x");
    test::WriteBytes(dir.File("c.txt"), "x");
    ASSERT_TRUE(ForceDirectories(dir.File("sub.lng")));
    EXPECT_EQ(ListFiles(dir.Path(), "*.lng"),
              (std::vector<std::string>{"A.LNG", "b.lng", "sub.lng"}));
    EXPECT_EQ(ListFiles(dir.Path()).size(), 4u);
    EXPECT_TRUE(ListFiles(dir.File("missing")).empty());
}

TEST(PathsTest, FilesFoldersAndNameParts) {
    test::TempDir dir;
    test::WriteBytes(dir.File("f"), "x");
    EXPECT_TRUE(FileExists(dir.File("f")));
    EXPECT_FALSE(FileExists(dir.Path()));
    EXPECT_FALSE(FileExists(dir.File("missing")));
    EXPECT_TRUE(DirectoryExists(dir.Path()));
    EXPECT_FALSE(DirectoryExists(dir.File("f")));
    EXPECT_TRUE(ForceDirectories(dir.File("a/b/c")));
    EXPECT_TRUE(DirectoryExists(dir.File("a/b/c")));
    EXPECT_FALSE(ForceDirectories(dir.File("f/sub")));  // a file is in the way
    EXPECT_FALSE(ForceDirectories(""));
}

TEST(PathsTest, NewFoldersGetAtMost0755NarrowedByTheUmask) {
    const struct {
        mode_t umask;
        mode_t expected;
    } cases[] = {{0, 0755}, {002, 0755}, {022, 0755}, {077, 0700}};
    test::TempDir dir;
    const mode_t previous = ::umask(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.umask);
        ::umask(c.umask);
        const std::string top = dir.File("u" + std::to_string(c.umask));
        const bool made = ForceDirectories(top + "/inner/");
        ::umask(previous);
        ASSERT_TRUE(made);
        for (const std::string& folder : {top, top + "/inner"}) {
            struct stat info {};
            ASSERT_EQ(::stat(folder.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, c.expected) << folder;
        }
    }

    EXPECT_EQ(ExtractFileName("/a/b.avi"), "b.avi");
    EXPECT_EQ(ExtractFileName("scripts\\x.vks"), "x.vks");
    EXPECT_EQ(ExtractFileName("x.vks"), "x.vks");
    EXPECT_EQ(ExtractFileDir("/a/b.avi"), "/a");
    EXPECT_EQ(ExtractFileDir("scripts\\x.vks"), "scripts");
    EXPECT_EQ(ExtractFileDir("/b.avi"), "/");
    EXPECT_EQ(ExtractFileDir("x.vks"), "");
}

/// Sets or clears the variables DetermineProgramFolder reads and restores them afterwards.
class ProgramFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"RECOLINO_HOME", "XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        unsetenv("RECOLINO_HOME");
        setenv("HOME", dir_.File("home").c_str(), 1);
        unsetenv("XDG_DATA_HOME");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

    test::TempDir dir_;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(ProgramFolderTest, RecolinoHomeComesFirstAndIsCreated) {
    setenv("RECOLINO_HOME", dir_.File("home/lino/").c_str(), 1);
    EXPECT_EQ(DetermineProgramFolder(dir_.File("bin/recolino")), dir_.File("home/lino"));
    EXPECT_TRUE(DirectoryExists(dir_.File("home/lino")));
}

TEST_F(ProgramFolderTest, AWritableExecutableFolderComesNext) {
    ASSERT_TRUE(ForceDirectories(dir_.File("bin")));
    EXPECT_EQ(DetermineProgramFolder(dir_.File("bin/recolino")), dir_.File("bin"));
}

TEST_F(ProgramFolderTest, OtherwiseTheUsersDataFolderIsCreated) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may write to every folder";
    }
    ASSERT_TRUE(ForceDirectories(dir_.File("bin")));
    chmod(dir_.File("bin").c_str(), 0555);
    EXPECT_EQ(DetermineProgramFolder(dir_.File("bin/recolino")),
              dir_.File("home/.local/share/recolino"));
    setenv("XDG_DATA_HOME", dir_.File("data").c_str(), 1);
    EXPECT_EQ(DetermineProgramFolder(dir_.File("bin/recolino")), dir_.File("data/recolino"));
    EXPECT_TRUE(DirectoryExists(dir_.File("data/recolino")));
    chmod(dir_.File("bin").c_str(), 0755);
}

TEST_F(ProgramFolderTest, TheFolderOfAnInstalledProgramIsNeverTheProgramFolder) {
    // Writable as for root: only the installation beside it rules the folder out.
    ASSERT_TRUE(ForceDirectories(dir_.File("usr/bin")));
    ASSERT_TRUE(ForceDirectories(dir_.File("usr/share/recolino")));
    setenv("XDG_DATA_HOME", dir_.File("data").c_str(), 1);
    EXPECT_EQ(DetermineProgramFolder(dir_.File("usr/bin/recolino")), dir_.File("data/recolino"));
}

TEST_F(ProgramFolderTest, AMissingExecutableFolderFallsBackToTheUsersDataFolder) {
    setenv("XDG_DATA_HOME", dir_.File("data").c_str(), 1);
    EXPECT_EQ(DetermineProgramFolder(dir_.File("gone/recolino")), dir_.File("data/recolino"));
    EXPECT_EQ(DetermineProgramFolder(""), dir_.File("data/recolino"));
}

}  // namespace
}  // namespace recolino
