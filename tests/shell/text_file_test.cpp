#include "shell/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "shell/paths.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using Lines = std::vector<std::string>;

TEST(TextFileTest, ValidUtf8IsKeptAndAnythingElseIsReadAsWindows1252) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    } const cases[] = {
        {"utf-8",
         "Gr\xC3\xB6\xC3\x9F"
         "e \xE2\x82\xAC",
         "Größe €"},
        {"utf-8 with mark",
         "\xEF\xBB\xBF"
         "abc",
         "abc"},
        {"1252 umlauts",
         "Gr\xF6\xDF"
         "e",
         "Größe"},
        {"1252 euro and quotes", "\x80 \x84x\x93", "€ „x“"},
        {"1252 undefined byte",
         "a\x81"
         "b",
         "a\xC2\x81"
         "b"},
        {"overlong slash", "\xC0\xAF", "À¯"},
        {"surrogate", "\xED\xA0\x80", "í\xC2\xA0\xE2\x82\xAC"},
        {"cut-off sequence", "ab\xC3", "abÃ"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "ô\xC2\x90€€"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeText(c.bytes), c.text);
    }
}

TEST(TextFileTest, WritingUsesCrLfAndReadingAcceptsEveryLineEnd) {
    test::TempDir dir;
    const std::string path = dir.File("lino.ini");
    ASSERT_TRUE(WriteTextLines(path, {"[DVR_SETUP]", "Name=Größe", ""}));
    EXPECT_EQ(test::ReadBytes(path),
              "[DVR_SETUP]\r\nName=Gr\xC3\xB6\xC3\x9F"
              "e\r\n\r\n");
    EXPECT_EQ(ReadTextLines(path), (Lines{"[DVR_SETUP]", "Name=Größe", ""}));

    test::WriteBytes(path, "a\r\nb\nc\rd\r\n\r\ne");
    EXPECT_EQ(ReadTextLines(path), (Lines{"a", "b", "c", "d", "", "e"}));
    test::WriteBytes(path, "");
    EXPECT_EQ(ReadTextLines(path), Lines{});
    EXPECT_FALSE(ReadTextLines(dir.File("missing")).has_value());
}

TEST(TextFileTest, AWindowsFileKeepsItsUmlauts) {
    test::TempDir dir;
    const std::string path = dir.File("German.lng");
    test::WriteBytes(path,
                     ";Deutsch\r\n[Misc]\r\nDVR.Txt.to=bis\r\nX=Schlie\xDF"
                     "en\r\n");
    EXPECT_EQ(ReadTextLines(path), (Lines{";Deutsch", "[Misc]", "DVR.Txt.to=bis", "X=Schließen"}));
}

TEST(TextFileTest, EachLineIsDecodedOnItsOwn) {
    // One Windows-1252 line among UTF-8 ones garbles neither the others nor itself.
    EXPECT_EQ(DecodeText("Gr\xC3\xB6\xC3\x9F"
                         "e\r\nSchlie\xDF"
                         "en\r\n\r\nM\xC3\xBC"
                         "nchen\nK\xF6ln"),
              "Größe\r\nSchließen\r\n\r\nMünchen\nKöln");
}

TEST(TextFileTest, LinesReadFromAFileAreSplitAndDecodedOneByOne) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    } const cases[] = {
        {"mark, mixed encodings and line ends",
         "\xEF\xBB\xBF"
         "Gr\xC3\xB6\xC3\x9F"
         "e\r\nSchlie\xDF"
         "en\nK\xF6ln\r\r\nM\xC3\xBC"
         "nchen",
         {"Größe", "Schließen", "Köln", "", "München"}},
        {"a Windows line right after the mark", "\xEF\xBB\xBF\xC4pfel\r\n", {"Äpfel"}},
        {"two Windows lines in a row", "\xE4\n\xF6\n", {"ä", "ö"}},
        {"only the mark", "\xEF\xBB\xBF", {}},
        {"the mark and an empty line", "\xEF\xBB\xBF\r\n", {""}},
        {"a CR at the end", "a\r", {"a"}},
    };
    test::TempDir dir;
    const std::string path = dir.File("joblist.lst");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteBytes(path, c.bytes);
        EXPECT_EQ(ReadTextLines(path), c.lines);
        EXPECT_EQ(ReadFirstLine(path),
                  c.lines.empty() ? std::nullopt : std::optional<std::string>(c.lines.front()));
    }
}

// Files below /proc and /sys tell a size of 0, as a pipe does.
TEST(TextFileTest, AFileThatDoesNotTellItsSizeIsReadWhole) {
    test::TempDir dir;
    const std::string path = dir.File("pipe");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    Lines expected;
    std::string bytes;
    for (int i = 0; i < 2000; ++i) {
        expected.push_back("Zeile " + std::to_string(i));
        bytes += expected.back() + "\r\n";
    }
    std::thread writer([&] { test::WriteBytes(path, bytes); });
    const auto lines = ReadTextLines(path);
    writer.join();
    EXPECT_EQ(lines, expected);
}

TEST(TextFileTest, FirstLine) {
    test::TempDir dir;
    test::WriteBytes(dir.File("a.lng"), ";English\r\n[Misc]\r\n");
    EXPECT_EQ(ReadFirstLine(dir.File("a.lng")), ";English");
    test::WriteBytes(dir.File("empty.lng"), "");
    EXPECT_FALSE(ReadFirstLine(dir.File("empty.lng")).has_value());
    EXPECT_FALSE(ReadFirstLine(dir.File("missing.lng")).has_value());
}

TEST(TextFileTest, AFolderReadsAsNoFile) {
    test::TempDir dir;
    EXPECT_FALSE(ReadTextLines(dir.Path()).has_value());
    EXPECT_FALSE(ReadFirstLine(dir.Path()).has_value());
}

TEST(TextFileTest, ReplacingAFileLeavesNoTemporaryFileAndKeepsItsMode) {
    test::TempDir dir;
    const std::string path = dir.File("joblist.lst");
    test::WriteBytes(path, "old\r\n");
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteTextLines(path, {"new"}));
    EXPECT_EQ(test::ReadBytes(path), "new\r\n");
    EXPECT_EQ(ListFiles(dir.Path()), Lines{"joblist.lst"});
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(TextFileTest, NewFilesFollowTheUmaskUpTo0644AndRewritesNeverWiden) {
    struct Case {
        mode_t umask;
        mode_t expected;
    } const cases[] = {{0, 0644}, {022, 0644}, {077, 0600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.umask);
        test::TempDir dir;
        const mode_t previous = ::umask(c.umask);
        const bool written = WriteTextLines(dir.File("joblist.lst"), {"x"}) &&
                             AppendTextLine(dir.File("Errors.log"), "x");
        ::umask(previous);
        ASSERT_TRUE(written);
        for (const char* name : {"joblist.lst", "Errors.log"}) {
            struct stat info {};
            ASSERT_EQ(stat(dir.File(name).c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, c.expected) << name;
        }
    }
}

TEST(TextFileTest, StaleTemporaryFilesOfGoneWritersAreRemoved) {
    test::TempDir dir;
    const std::string path = dir.File("joblist.lst");
    test::WriteBytes(path, "keep\r\n");
    // A process id above the kernel's limit never runs; this process's own file is in use.
    const std::string own = "joblist.lst.tmp" + std::to_string(::getpid()) + "_3";
    for (const std::string& name :
         {std::string("joblist.lst.tmp99999999_0"), own, std::string("joblist.lst.tmpx_1"),
          std::string("lino.ini.tmp99999999_0"), std::string("joblist.lst.bak")}) {
        test::WriteBytes(dir.File(name), "");
    }
    RemoveStaleTemporaryFiles(path);
    EXPECT_EQ(ListFiles(dir.Path()), (Lines{"joblist.lst", "joblist.lst.bak", own,
                                            "joblist.lst.tmpx_1", "lino.ini.tmp99999999_0"}));
    EXPECT_EQ(test::ReadBytes(path), "keep\r\n");
}

TEST(TextFileTest, AFailedWriteKeepsTheOldFile) {
    test::TempDir dir;
    // The target is a folder that holds a file: rename cannot replace it.
    ASSERT_TRUE(ForceDirectories(dir.File("busy")));
    test::WriteBytes(dir.File("busy/inside"), "keep");
    EXPECT_FALSE(WriteTextLines(dir.File("busy"), {"x"}));
    EXPECT_EQ(test::ReadBytes(dir.File("busy/inside")), "keep");
    EXPECT_EQ(ListFiles(dir.Path()), Lines{"busy"});
    EXPECT_FALSE(WriteTextLines(dir.File("no/such/folder/f"), {"x"}));
}

TEST(TextFileTest, AppendCreatesAndExtends) {
    test::TempDir dir;
    const std::string path = dir.File("lino.log");
    ASSERT_TRUE(AppendTextLine(path, "eins"));
    ASSERT_TRUE(AppendTextLine(path, "zwei"));
    EXPECT_EQ(test::ReadBytes(path), "eins\r\nzwei\r\n");
    EXPECT_FALSE(AppendTextLine(dir.File("no/such/folder/f"), "x"));
}

}  // namespace
}  // namespace recolino
