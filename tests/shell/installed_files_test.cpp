#include "shell/installed_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/paths.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

void Touch(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    test::WriteBytes(path, "x");
}

TEST(InstalledFilesTest, TheDataFolderSitsBesideTheProgramsBinFolder) {
    test::TempDir prefix;
    EXPECT_EQ(InstalledDataFolderFor(prefix.File("bin/recolino")), "");
    std::filesystem::create_directories(prefix.File("share/recolino"));
    EXPECT_EQ(InstalledDataFolderFor(prefix.File("bin/recolino")), prefix.File("share/recolino"));
    EXPECT_EQ(InstalledDataFolderFor(""), "");
}

TEST(InstalledFilesTest, AProgramInABuildFolderTakesTheShippedFilesOfItsSourceTree) {
    test::TempDir tree;
    std::filesystem::create_directories(tree.File("language"));
    test::WriteBytes(tree.File("language/English.lng"), "English\r\n");
    std::filesystem::create_directories(tree.File("build/src"));
    std::filesystem::create_directories(tree.File("far/a/b/c"));
    const struct {
        const char* executable;
        std::string expected;
    } cases[] = {
        {"build/src/recolino", tree.Path()},
        {"build-run/recolino", tree.Path()},
        {"far/a/b/c/recolino", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executable);
        EXPECT_EQ(ShippedDataFolderFor(tree.File(c.executable)), c.expected);
    }
    // An installation beside the program wins over a source tree above it.
    std::filesystem::create_directories(tree.File("build/share/recolino"));
    EXPECT_EQ(ShippedDataFolderFor(tree.File("build/bin/recolino")),
              tree.File("build/share/recolino"));
}

TEST(InstalledFilesTest, TheOriginTellsAnInstallationFromABuild) {
    test::TempDir tree;
    Touch(tree.File("language/English.lng"));
    std::filesystem::create_directories(tree.File("build/src"));
    std::filesystem::create_directories(tree.File("usr/share/recolino"));
    const struct {
        const char* executable;
        bool installed;
        std::string sourceFolder;
    } cases[] = {
        {"usr/bin/recolino", true, ""},
        {"build/src/recolino", false, tree.Path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executable);
        const ProgramOrigin origin = ProgramOriginFor(tree.File(c.executable));
        EXPECT_EQ(origin.installed, c.installed);
        EXPECT_EQ(origin.sourceFolder, c.sourceFolder);
    }
}

TEST(InstalledFilesTest, TheManualFoldersTextNamesEveryFolderLookedIn) {
    const std::string previousFolder = ProgramFolder();
    const std::string previousInstalled = InstalledDataFolder();
    SetProgramFolder("/home/u/lino");
    SetInstalledDataFolder("");
    EXPECT_EQ(ManualFoldersText(), "/home/u/lino/Doc");
    SetInstalledDataFolder("/usr/share/recolino");
    EXPECT_EQ(ManualFoldersText(), "/home/u/lino/Doc, /usr/share/recolino/Doc");
    SetProgramFolder(previousFolder);
    SetInstalledDataFolder(previousInstalled);
}

TEST(InstalledFilesTest, TheUsersOwnFilesWinOverTheInstalledOnes) {
    const struct {
        const char* name;
        const char* programFile;    // below the program folder, or ""
        const char* installedFile;  // below the installed folder, or ""
        bool installedWins;
    } cases[] = {
        {"only installed", "", "language/English.lng", true},
        {"both", "language/Mine.lng", "language/English.lng", false},
        {"neither", "", "", false},
        {"program folder only", "language/Mine.lng", "", false},
        {"user folder without a translation", "language/readme.txt", "language/English.lng", true},
        {"a folder named like one", "language/Folder.lng/x", "language/English.lng", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir program;
        test::TempDir installed;
        if (*c.programFile != '\0')
            Touch(program.File(c.programFile));
        if (*c.installedFile != '\0')
            Touch(installed.File(c.installedFile));
        const std::string base =
            ShippedFilesBase("language", "*.lng", program.Path(), installed.Path());
        EXPECT_EQ(base, c.installedWins ? installed.Path() : program.Path());
    }
}

TEST(InstalledFilesTest, WithoutAnInstallationTheProgramFolderIsTheBase) {
    test::TempDir program;
    EXPECT_EQ(ShippedFilesBase("Doc", "*.html", program.Path(), ""), program.Path());
}

}  // namespace
}  // namespace recolino
