#include "epg/bounded_line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace recolino {
namespace {

/// Each line read, "!" for one passed over as too long, with its number.
std::vector<std::string> ReadAll(const std::string& text, std::size_t limit) {
    std::istringstream in(text);
    BoundedLineReader reader(in, limit);
    std::vector<std::string> lines;
    std::string line;
    for (;;) {
        const BoundedLineReader::Result result = reader.Next(line);
        if (result == BoundedLineReader::Result::End)
            return lines;
        lines.push_back(std::to_string(reader.LineNumber()) + ":" +
                        (result == BoundedLineReader::Result::TooLong ? "!" : line));
    }
}

struct LineCase {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
};

TEST(BoundedLineReaderTest, ReadsLinesUpToTheLimitAndPassesOverLongerOnes) {
    const LineCase cases[] = {
        {"LF and CR LF, an empty line, no end at the end",
         "ab\r\ncd\n\nef",
         {"1:ab", "2:cd", "3:", "4:ef"}},
        {"exactly the limit, also with CR", "abcd\nabcd\r\n", {"1:abcd", "2:abcd"}},
        {"one byte over the limit", "abcde\nok\n", {"1:!", "2:ok"}},
        {"far over the limit, then more", std::string(100, 'x') + "\nok", {"1:!", "2:ok"}},
        {"over the limit at the very end", "ok\n" + std::string(100, 'x'), {"1:ok", "2:!"}},
        {"empty file", "", {}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadAll(c.text, 4), c.lines);
    }
}

}  // namespace
}  // namespace recolino
