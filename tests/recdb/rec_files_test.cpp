#include "recdb/rec_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace recolino {
namespace {

TEST(RecFilesTest, PathsAndSizesSurviveTheStoredText) {
    const struct {
        std::string path;
        std::int64_t size;
    } cases[] = {
        {"/video/Film.avi", 1500},
        {"/video/Tom's \"Film\"; Teil 2.avi", 0},
        {"/video/Übergrößen äöü.mpg", 3'000'000'000},  // above 2 GB
        {"/video/zwei\r\nZeilen\nim Namen.avi", 42},
        {"/video/\"zwei\"\n;Zeilen\r.avi", 7},
        {"\n/video/\"\r\n\"", 8},
    };
    TRecFiles files;
    for (const auto& c : cases) {
        files.AddFile(c.path, c.size);
    }
    TRecFiles reread;
    reread.SetText(files.GetText());
    ASSERT_EQ(reread.Count(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < reread.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reread.FileNameAt(i), cases[i].path);
        EXPECT_EQ(reread.FileSizeAt(i), cases[i].size);
    }
    EXPECT_EQ(reread, files);
}

TEST(RecFilesTest, ReadsLinesOfOtherWritersAndBadSizesAsZero) {
    TRecFiles files;
    files.SetText("/a.avi;100\r\n\r\n/b.avi\n/c.avi;viel\r\n/d.avi;-5");
    ASSERT_EQ(files.Count(), 4);
    EXPECT_EQ(files.FileNameAt(1), "/b.avi");
    EXPECT_EQ(files.FileSizeAt(0), 100);
    EXPECT_EQ(files.FileSizeAt(1), 0);
    EXPECT_EQ(files.FileSizeAt(2), 0);
    EXPECT_EQ(files.GetText(), "/a.avi;100\r\n/b.avi\r\n/c.avi;viel\r\n/d.avi;-5\r\n");
    files.SetText("");
    EXPECT_EQ(files.Count(), 0);
}

}  // namespace
}  // namespace recolino
