#include "core/dvr_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/capture_file_name.h"
#include "core/dvr_job_list.h"
#include "core/fake_job_list_owner.h"
#include "shell/fields.h"
#include "shell/format_settings.h"
#include "shell/numbers.h"
#include "shell/paths.h"

namespace recolino {
namespace {

const TDateTime kTuesdayEvening = EncodeDateTime(2004, 4, 20, 21, 15);  // 20.04.2004 21:15

class DvrJobTest : public ::testing::Test {
  protected:
    void SetUp() override { SetCurrentFormat(FormatSettings::German()); }
    void TearDown() override { SetCurrentFormat(FormatSettings::German()); }

    static void Fill(TDvrJob& job, const std::string& name) {
        job.SetStartTime(38097.8854166667);
        job.StopTime = 38097.9479166667;
        job.Channel = 3;
        job.SetFlags("rcs1");
        job.JobName = name;
    }
    static void ExpectSameJob(const TDvrJob& actual, const TDvrJob& expected) {
        EXPECT_EQ(actual.StartTime(), expected.StartTime());
        EXPECT_EQ(actual.StopTime, expected.StopTime);
        EXPECT_EQ(actual.Channel, expected.Channel);
        EXPECT_EQ(actual.Flags(), expected.Flags());
        EXPECT_EQ(actual.JobName, expected.JobName);
        EXPECT_EQ(actual.CaptureScript, expected.CaptureScript);
        EXPECT_EQ(actual.ExtraText, expected.ExtraText);
    }
};

TEST_F(DvrJobTest, JobLineQuotesOnlyWhereNeeded) {
    TDvrJob job;
    Fill(job, "Tatort; Teil 2");
    EXPECT_EQ(job.AsText(),
              "38097,8854166667;38097,9479166667;3;rcs1;\"Tatort; Teil 2\";\"\";\"\"");

    SetCurrentFormat(FormatSettings::English());
    job.JobName = "Say \"Hi\"";
    job.CaptureScript = "News.vks";
    EXPECT_EQ(job.AsText(),
              "38097.8854166667;38097.9479166667;3;rcs1;\"Say \"\"Hi\"\"\";News.vks;\"\"");
}

// Written under either number format and read under either, a job comes back as it was.
TEST_F(DvrJobTest, JobLineRoundTripsAcrossNamesAndDecimalSeparators) {
    const std::vector<std::string> names = {
        "Tatort; Teil 2", "Der \"Pate\"",       "\"", ";", "", "a;\"b\";c",
        "Nachrichten",    std::string(300, '"')};
    const std::vector<FormatSettings> formats = {FormatSettings::German(),
                                                 FormatSettings::English()};
    for (const std::string& name : names) {
        for (const FormatSettings& writer : formats) {
            for (const FormatSettings& reader : formats) {
                SCOPED_TRACE(name + " written with '" + writer.DecimalSeparator + "' read with '" +
                             reader.DecimalSeparator + "'");
                TDvrJob written;
                Fill(written, name);
                written.CaptureScript = name;
                written.ExtraText = "x;" + name;
                SetCurrentFormat(writer);
                const std::string line = written.AsText();

                SetCurrentFormat(reader);
                TDvrJob read;
                ASSERT_TRUE(read.FromText(line)) << line;
                ExpectSameJob(read, written);
            }
        }
    }
}

// Lines are written again and again with most starts unchanged; each change of the start or
// of the decimal separator shows in the next line, numbers too long to keep included.
TEST_F(DvrJobTest, JobLineFollowsEveryChangeOfTheStartAndSeparator) {
    TDvrJob job;
    Fill(job, "News");
    const std::string rest = ";38097,9479166667;3;rcs1;News;\"\";\"\"";
    struct Case {
        double start;
        const char* text;
    } const cases[] = {
        {38097.8854166667, "38097,8854166667"},
        {38098.25, "38098,25"},
        {-1234.56789012345, "-1234,56789012345"},
        {2958465.99998843, "2958465,99998843"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        job.SetStartTime(c.start);
        EXPECT_EQ(job.AsText(), c.text + rest);
        EXPECT_EQ(job.AsText(), c.text + rest);
        SetCurrentFormat(FormatSettings::English());
        std::string english = c.text;
        std::replace(english.begin(), english.end(), ',', '.');
        EXPECT_EQ(job.AsText().substr(0, english.size() + 1), english + ";");
        SetCurrentFormat(FormatSettings::German());
    }
}

// The stop is a plain field: its text must follow whoever writes it.
TEST_F(DvrJobTest, JobLineFollowsEveryChangeOfTheStop) {
    TDvrJob job;
    Fill(job, "News");
    for (const double stop : {38097.9479166667, 38098.5, 0.0, -0.0, 38098.5}) {
        SCOPED_TRACE(stop);
        job.StopTime = stop;
        char expected[kMaxFloatChars];
        const std::string stopText(expected, WriteFloat(expected, stop));
        EXPECT_EQ(GetField(job.AsText(), 2), stopText);
        EXPECT_EQ(GetField(job.AsText(), 2), stopText) << "written again";
    }
}

// A name from a command or a poke may hold line breaks; the job file keeps one line per job.
TEST_F(DvrJobTest, LineBreaksInTextsAreWrittenAsBlanks) {
    TDvrJob job;
    Fill(job, "Tatort\r\nTeil 2");
    job.CaptureScript = "a\nb";
    job.ExtraText = "\"q;dd_$jobname\nx";  // found by the job-line fuzzer, in the flags
    job.SetFlags("q;d\r");
    EXPECT_EQ(job.AsText(),
              "38097,8854166667;38097,9479166667;3;\"q;d \";Tatort  Teil 2;a b;"
              "\"\"\"q;dd_$jobname x\"");
    TDvrJob read;
    ASSERT_TRUE(read.FromText(job.AsText()));
    EXPECT_EQ(read.JobName, "Tatort  Teil 2");
    EXPECT_EQ(read.Flags(), "q;d ");
}

TEST_F(DvrJobTest, FromTextReadsShortLinesAndOddChannels) {
    TDvrJob job;
    ASSERT_TRUE(job.FromText("38097,5;38097.75;x3"));
    EXPECT_EQ(job.StartTime(), 38097.5);
    EXPECT_EQ(job.StopTime, 38097.75);
    EXPECT_EQ(job.Channel, 0);  // not an integer
    EXPECT_EQ(job.Flags(), "");
    EXPECT_EQ(job.JobName, "");

    ASSERT_TRUE(job.FromText("1;2;+7;u4;Name"));
    EXPECT_EQ(job.Channel, 7);
    EXPECT_EQ(job.Flags(), "u4");
    EXPECT_EQ(job.JobName, "Name");
}

TEST_F(DvrJobTest, FromTextRefusesLinesWithoutStartOrStopAndKeepsTheJob) {
    for (const char* line : {"", "abc;38097,9;3;rcs1;X", "38097,9;;3", "38097,9", "nan;38098;3",
                             "38097;inf;3", "38097,5,1;38098;3"}) {
        SCOPED_TRACE(line);
        TDvrJob job;
        Fill(job, "kept");
        EXPECT_FALSE(job.FromText(line));
        TDvrJob expected;
        Fill(expected, "kept");
        ExpectSameJob(job, expected);
    }
}

TEST_F(DvrJobTest, KindIsTheLastDigitAndFilterNumberTheFirstCapital) {
    struct Case {
        const char* flags;
        int kind;
        int filter;
    };
    const Case cases[] = {
        {"rcs", kKindOnce, -1},   {"r2c4", kKindDaily, -1}, {"3", kKindWorkdays, -1},
        {"rs2", kKindWeekly, -1}, {"s0", kKindOnce, -1},    {"9", 9, -1},
        {"Cr1", kKindOnce, 3},    {"rAJ", kKindOnce, 1},    {"J4", kKindDaily, 10},
        {"K", kKindOnce, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        TDvrJob job;
        job.SetFlags(c.flags);
        EXPECT_EQ(job.Kind(), c.kind);
        EXPECT_EQ(job.FilterNumber(), c.filter);
    }
}

TEST_F(DvrJobTest, FlagLettersAreAddedOnceAndRemovedOneAtATime) {
    TDvrJob job;
    job.SetFlags("rcdd1");
    job.AddFlag('c');
    job.AddFlag('q');
    EXPECT_EQ(job.Flags(), "rcdd1q");
    job.RemoveFlag('d');
    EXPECT_EQ(job.Flags(), "rcd1q");
    EXPECT_TRUE(job.HasFlag('d'));
    EXPECT_FALSE(job.HasFlag('C'));  // letters are case-sensitive
}

TEST_F(DvrJobTest, HasFlagFollowsEveryChangeOfTheFlags) {
    TDvrJob job;
    job.SetFlags("dd\xC3\xA4");  // a hand-edited file may hold any byte
    EXPECT_TRUE(job.HasFlag('\xA4'));
    job.RemoveFlag('d');
    EXPECT_TRUE(job.HasFlag('d'));
    job.RemoveFlag('d');
    EXPECT_FALSE(job.HasFlag('d'));
    job.SetFlags("u");
    EXPECT_FALSE(job.HasFlag('\xA4'));
    EXPECT_TRUE(job.HasFlag('u'));
}

TEST_F(DvrJobTest, DisplayTextNamesTheChannelOnlyInARecordersList) {
    TDvrJob loose;
    Fill(loose, "Tatort");
    loose.SetStartTime(kTuesdayEvening);
    loose.StopTime = kTuesdayEvening + 1.5 * kOneHour;
    EXPECT_EQ(loose.DisplayText(),
              "Di., 20.04.2004 21:15:00 bis Di., 20.04.2004 22:45:00 Kanal  [rcs1]");

    test::FakeJobListOwner owner;
    owner.channelNames[3] = "ZDF";
    TDvrJobList list(&owner, true, "");
    const int index = list.AddJob(3, "rcs1", "Tatort", kTuesdayEvening + kOneDay, kTuesdayEvening);
    EXPECT_EQ(list.Job(index).ChannelName(), "ZDF");
    EXPECT_EQ(list.Job(index).DisplayText(),
              "Di., 20.04.2004 21:15:00 bis Mi., 21.04.2004 21:15:00 Kanal ZDF [rcs1]");
}

TEST_F(DvrJobTest, CaptureFileNameSubstitutesLiterallyAndCleansTheResult) {
    struct Case {
        const char* mask;
        const char* jobName;
        const char* channelName;
        const char* expected;
    };
    const Case cases[] = {
        {"yyyy.mm.dd_hh-mm-ss.avi", "", "", "2004.04.20_21-15-00.avi"},
        {"$jobname_yyyy.mm.dd.avi", "Film/Teil 1", "", "FilmTeil 1_2004.04.20.avi"},
        {"$channame-$CHANNUM-$JobName.avi", "a\\b", "ZDF", "ZDF-3-ab.avi"},
        {"$jobname hh:nn", "dddd mm yy", "", "dddd mm yy 21:15"},
        {"hh$channamemm", "", "ARD", "21ARD15"},  // minutes after h, the name in between
        {"'$jobname' \"d\" $channum", "x", "", "x d 3"},
        {"$jobname.avi", "a?b*c\"d|e<f>g", "", "abcdefg.avi"},
        {" <$jobname> ", "  Krimi  ", "", "Krimi"},
        {"?*\"|<> ", "", "", "2004.04.20_21-15-00.avi"},
        {"$jobname", " ?? ", "", "2004.04.20_21-15-00.avi"},
        {"$jobname$channame", "$channame", "ZDF", "$channameZDF"},
        {"", "", "", "2004.04.20_21-15-00.avi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(MakeCaptureFileName(c.mask, c.jobName, c.channelName, 3, kTuesdayEvening),
                  c.expected);
    }
}

TEST_F(DvrJobTest, CaptureFileMaskComesFromTheRecorderUnlessTheJobHasExtraText) {
    TDvrJob loose;
    loose.SetStartTime(kTuesdayEvening);
    loose.JobName = "Krimi";
    EXPECT_EQ(loose.CaptureFileName(), "2004.04.20_21-15-00.avi");

    test::FakeJobListOwner owner;
    owner.captureFileMask = "$jobname_$channame_yymmdd";
    owner.channelNames[5] = "arte";
    TDvrJobList list(&owner, true, "");
    TDvrJob& listed = list.Job(list.AddJob(5, "1", "Krimi", kTuesdayEvening, kTuesdayEvening));
    EXPECT_EQ(listed.CaptureFileName(), "Krimi_arte_040420");
    listed.ExtraText = "x";
    EXPECT_EQ(listed.CaptureFileName(), "2004.04.20_21-15-00.avi");
}

TEST_F(DvrJobTest, ScriptPathLiesInTheScriptsFolder) {
    const std::string folder = ProgramFolder();
    SetProgramFolder("/opt/lino");
    TDvrJob job;
    EXPECT_EQ(job.ScriptPath(), "");
    job.CaptureScript = "Arte Capture.vks";
    EXPECT_EQ(job.ScriptPath(), "/opt/lino/scripts/Arte Capture.vks");
    SetProgramFolder(folder);
}

TEST_F(DvrJobTest, FreeingAJobInvalidatesItFirst) {
    int calls = 0;
    auto job = std::make_unique<TDvrJob>();
    job->OnInvalidate = [&calls] { ++calls; };
    job.reset();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace recolino
