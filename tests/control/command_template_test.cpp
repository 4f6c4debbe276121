#include "control/command_template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace recolino {
namespace {

using ::testing::ElementsAreArray;

const CommandPlaceholders kJob = {
    {"CaptureFileName", "Film 2026.ts"}, {"Channel", "7"},
    {"ChannelName", "; rm -rf ~"},       {"StreamAddress", ""},
    {"DurationSeconds", "3600"},         {"StopTime", "2026-12-14T21:30:00"}};

struct SplitCase {
    const char* name;
    const char* text;
    std::vector<std::string> words;
};

TEST(SplitCommandTemplate, SplitsLikeAShellAndKeepsEachPlaceholderInOneWord) {
    const SplitCase cases[] = {
        {"blanks and tabs separate, runs of them count once",
         "  ffmpeg \t -i  x   -y ",
         {"ffmpeg", "-i", "x", "-y"}},
        {"a value with blanks stays one word",
         "ffmpeg -y $CaptureFileName",
         {"ffmpeg", "-y", "Film 2026.ts"}},
        {"names match without regard to case",
         "rec $capturefilename $CHANNEL",
         {"rec", "Film 2026.ts", "7"}},
        {"the longest name wins", "rec $ChannelName $Channel", {"rec", "; rm -rf ~", "7"}},
        {"shell metacharacters in a value are plain text",
         "rec $ChannelName|x>y",
         {"rec", "; rm -rf ~|x>y"}},
        {"shell metacharacters in the template are plain text",
         "rec a;b * ~ `id` $(id) &",
         {"rec", "a;b", "*", "~", "`id`", "$(id)", "&"}},
        {"a placeholder inside a word", "rec --out=dir/$Channel.ts", {"rec", "--out=dir/7.ts"}},
        {"double quotes keep blanks and replace placeholders",
         "rec \"-metadata title=$Channel x\"",
         {"rec", "-metadata title=7 x"}},
        {"single quotes keep everything as written",
         "rec '$Channel \"a\" \\n'",
         {"rec", "$Channel \"a\" \\n"}},
        {"backslashes in double quotes escape only \" \\ $",
         "rec \"a\\\"b\\\\c\\$Channel\\n\"",
         {"rec", "a\"b\\c$Channel\\n"}},
        {"a backslash outside quotes keeps the next character",
         "rec a\\ b \\$Channel",
         {"rec", "a b", "$Channel"}},
        {"quoted stretches join with their neighbours",
         "rec pre'fix'\"$Channel\"post",
         {"rec", "prefix7post"}},
        {"an empty placeholder leaves an empty word",
         "ffmpeg -i $StreamAddress -y",
         {"ffmpeg", "-i", "", "-y"}},
        {"quoted empty texts are words", "rec '' \"\"", {"rec", "", ""}},
        {"an unknown $word stays as written", "rec $Home $ $5", {"rec", "$Home", "$", "$5"}},
        {"umlauts pass unchanged",
         "rec \"Südwest Fernsehen\" Größe",
         {"rec", "Südwest Fernsehen", "Größe"}},
        {"all placeholders",
         "r $CaptureFileName $Channel $ChannelName $StreamAddress "
         "$DurationSeconds $StopTime",
         {"r", "Film 2026.ts", "7", "; rm -rf ~", "", "3600", "2026-12-14T21:30:00"}},
        {"an empty template has no words", "   ", {}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandWords split = SplitCommandTemplate(c.text, kJob);
        EXPECT_EQ(split.error, "");
        EXPECT_THAT(split.words, ElementsAreArray(c.words));
    }
}

TEST(SplitCommandTemplate, RefusesAnUnterminatedQuote) {
    for (const char* text : {"rec 'open", "rec \"open", "rec \"a\\\""}) {
        SCOPED_TRACE(text);
        const CommandWords split = SplitCommandTemplate(text, kJob);
        EXPECT_NE(split.error, "");
        EXPECT_TRUE(split.words.empty());
    }
}

}  // namespace
}  // namespace recolino
