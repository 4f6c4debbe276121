#include "shell/dvr_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/fake/fake_clock.h"
#include "shell/date_time.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using test::ReadBytes;
using test::WriteBytes;

constexpr const char* kStamp = "05.03.2024 14:07:09: ";

class DvrLogTest : public ::testing::Test {
  protected:
    DvrLogTest() : previousFolder_(ProgramFolder()) { SetProgramFolder(dir_.Path()); }
    ~DvrLogTest() override { SetProgramFolder(previousFolder_); }

    std::string File(const std::string& name) const { return dir_.File(name); }
    std::vector<std::string> Errors(const TDvrLog& log) const {
        std::vector<std::string> errors;
        log.CopyErrorsTo(errors);
        return errors;
    }
    static std::string Lines(int count, const std::string& stem) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += stem + std::to_string(i) + "\r\n";
        }
        return text;
    }

    test::TempDir dir_;
    std::string previousFolder_;
    platform::FakeClock clock_{EncodeDateTime(2024, 3, 5, 14, 7, 9)};
};

TEST_F(DvrLogTest, LinesAreStampedAndMultiLineErrorsReadBackAsSeveralEntries) {
    {
        TDvrLog log(clock_, "lino.log", "Errors.log");
        log.WriteLine("Hallo");
        log.AddError("eins\r\nzwei");
    }
    EXPECT_EQ(ReadBytes(File("lino.log")),
              std::string(kStamp) + "Hallo\r\n" + kStamp + "eins\r\nzwei\r\n");
    EXPECT_EQ(ReadBytes(File("Errors.log")), std::string(kStamp) + "eins\r\nzwei\r\n");

    TDvrLog restarted(clock_, "lino.log", "Errors.log");
    EXPECT_EQ(Errors(restarted), (std::vector<std::string>{std::string(kStamp) + "eins", "zwei"}));
}

TEST_F(DvrLogTest, FullLogIsRenamedToOldAndTheOlderFileReplaced) {
    TDvrLog log(clock_, "lino.log");
    log.SetMaxLogSizekB(100);  // 50000 bytes, not 102400

    WriteBytes(File("lino.log"), std::string(49999, 'a'));
    log.WriteLine("below the limit");
    EXPECT_FALSE(std::filesystem::exists(File("lino.log.old")));
    const std::string firstFull = ReadBytes(File("lino.log"));
    ASSERT_GE(firstFull.size(), 50000u);

    log.WriteLine("first after the limit");
    EXPECT_EQ(ReadBytes(File("lino.log.old")), firstFull);
    EXPECT_EQ(ReadBytes(File("lino.log")), std::string(kStamp) + "first after the limit\r\n");

    WriteBytes(File("lino.log"), std::string(50000, 'b'));
    log.WriteLine("second rename");
    EXPECT_EQ(ReadBytes(File("lino.log.old")), std::string(50000, 'b'));
    EXPECT_EQ(ReadBytes(File("lino.log")), std::string(kStamp) + "second rename\r\n");
}

TEST_F(DvrLogTest, NoLimitKeepsGrowing) {
    TDvrLog log(clock_, "lino.log");
    WriteBytes(File("lino.log"), std::string(60000, 'a'));
    log.WriteLine("more");
    EXPECT_FALSE(std::filesystem::exists(File("lino.log.old")));
    EXPECT_EQ(ReadBytes(File("lino.log")).size(), 60000u + 4 + 2 + std::string(kStamp).size());
}

TEST_F(DvrLogTest, DisabledLogStillRecordsErrors) {
    TDvrLog log(clock_, "lino.log", "Errors.log");
    log.SetEnabled(false);
    log.WriteLine("info");
    log.AddError("kaputt");

    EXPECT_FALSE(log.IsEnabled());
    EXPECT_FALSE(std::filesystem::exists(File("lino.log")));
    EXPECT_EQ(ReadBytes(File("Errors.log")), std::string(kStamp) + "kaputt\r\n");
    EXPECT_EQ(Errors(log).size(), 1u);
}

TEST_F(DvrLogTest, EnabledNeedsAFileName) {
    TDvrLog log(clock_);
    EXPECT_FALSE(log.IsEnabled());
    EXPECT_EQ(log.LogFilePath(), "");
    log.SetLogFile("logs\\lino.log");
    EXPECT_TRUE(log.IsEnabled());
    EXPECT_EQ(log.LogFilePath(), File("logs/lino.log"));
}

TEST_F(DvrLogTest, ErrorListHoldsTheLimitPlusOne) {
    WriteBytes(File("Errors.log"), Lines(400, "old "));
    TDvrLog log(clock_, "lino.log", "Errors.log");  // loaded before the limit is set, untrimmed
    log.SetMaxErrorEntries(400);

    log.AddError("new 1");
    std::vector<std::string> errors = Errors(log);
    ASSERT_EQ(errors.size(), 401u);
    EXPECT_EQ(errors.front(), "old 0");

    log.AddError("new 2");
    errors = Errors(log);
    ASSERT_EQ(errors.size(), 401u);
    EXPECT_EQ(errors.front(), "old 1");
    EXPECT_EQ(errors.back(), std::string(kStamp) + "new 2");
    EXPECT_EQ(Split(ReadBytes(File("Errors.log")), '\n').size(), 402u);  // 401 lines + ""
}

TEST_F(DvrLogTest, ABurstOfErrorsKeepsTheFileBoundedAndSaveErrorsRetriesAFailedWrite) {
    TDvrLog log(clock_, "", "Errors.log");
    log.SetMaxErrorEntries(400);
    for (int i = 0; i < 1000; ++i) {
        log.AddError("Fehler " + std::to_string(i));
    }
    const std::vector<std::string> lines = Split(ReadBytes(File("Errors.log")), '\n');
    ASSERT_EQ(lines.size(), 402u);  // 401 lines + ""
    EXPECT_EQ(lines.front(), std::string(kStamp) + "Fehler 599\r");
    EXPECT_EQ(lines[400], std::string(kStamp) + "Fehler 999\r");

    std::filesystem::remove(File("Errors.log"));
    std::filesystem::create_directory(File("Errors.log"));  // the next write fails
    log.AddError("Fehler 1000");
    std::filesystem::remove(File("Errors.log"));
    log.SaveErrors();
    EXPECT_EQ(Split(ReadBytes(File("Errors.log")), '\n')[400],
              std::string(kStamp) + "Fehler 1000\r");
}

TEST_F(DvrLogTest, ErrorFileIsLoadedOnceAndTrimmed) {
    WriteBytes(File("Errors.log"), Lines(5, "a"));
    WriteBytes(File("Other.log"), Lines(5, "b"));
    TDvrLog log(clock_);
    log.AddError("in memory");
    log.SetMaxErrorEntries(3);

    log.SetErrorLogFile("Errors.log");
    EXPECT_EQ(Errors(log),
              (std::vector<std::string>{"a3", "a4", std::string(kStamp) + "in memory"}));

    log.SetErrorLogFile("Other.log");
    EXPECT_EQ(Errors(log).front(), "a3");
    EXPECT_EQ(log.ErrorLogFile(), "Other.log");
}

TEST_F(DvrLogTest, DeleteErrorAndNotifications) {
    TDvrLog log(clock_, "lino.log", "Errors.log");
    std::vector<TDvrLog::Change> changes;
    std::vector<std::size_t> countsSeen;
    log.SetNotify([&](TDvrLog& notifying, TDvrLog::Change change) {
        changes.push_back(change);
        std::vector<std::string> errors;
        notifying.CopyErrorsTo(errors);  // would deadlock if called under the log's lock
        countsSeen.push_back(errors.size());
    });

    log.WriteLine("x");
    log.AddError("a");
    log.AddError("b");
    log.AddError("c");
    log.DeleteError(1);
    log.DeleteError(7);  // out of range: nothing deleted, still notified
    EXPECT_EQ(Errors(log).size(), 2u);
    EXPECT_EQ(Errors(log).back(), std::string(kStamp) + "c");
    log.DeleteError(-1);
    EXPECT_TRUE(Errors(log).empty());

    using C = TDvrLog::Change;
    EXPECT_EQ(changes,
              (std::vector<C>{C::LogLine, C::LogLine, C::ErrorList, C::LogLine, C::ErrorList,
                              C::LogLine, C::ErrorList, C::ErrorList, C::ErrorList, C::ErrorList}));
    EXPECT_EQ(countsSeen, (std::vector<std::size_t>{0, 1, 1, 2, 2, 3, 3, 2, 2, 0}));

    log.SetNotify({});
    log.AddError("after detaching");
    EXPECT_EQ(changes.size(), 10u);
}

TEST_F(DvrLogTest, DestructorRewritesTheErrorFileAndKeepsTheListWhenItCannotBeWritten) {
    {
        TDvrLog log(clock_, "", "Errors.log");
        log.AddError("a");
        log.AddError("b");
        log.DeleteError(0);
    }
    EXPECT_EQ(ReadBytes(File("Errors.log")), std::string(kStamp) + "b\r\n");

    std::filesystem::create_directory(File("Blocked.log"));  // cannot be replaced by a file
    {
        TDvrLog log(clock_, "", "Blocked.log");
        log.AddError("kept");
    }
    EXPECT_EQ(ReadBytes(File("Blocked.log.unsaved")), std::string(kStamp) + "kept\r\n");
}

TEST_F(DvrLogTest, TwoThreadsWriteWholeLines) {
    constexpr int kLinesPerThread = 10000;
    TDvrLog log(clock_, "lino.log");
    auto writer = [&log](char name) {
        for (int i = 0; i < kLinesPerThread; ++i) {
            log.WriteLine(std::string("thread ") + name + " line " + std::to_string(i));
        }
    };
    std::thread first(writer, 'A');
    std::thread second(writer, 'B');
    first.join();
    second.join();

    std::vector<std::string> lines = Split(ReadBytes(File("lino.log")), '\n');
    ASSERT_EQ(lines.back(), "");
    lines.pop_back();
    ASSERT_EQ(lines.size(), 2u * kLinesPerThread);
    int next[2] = {0, 0};
    for (const std::string& line : lines) {
        const char name = line.size() > 28 ? line[28] : '?';
        ASSERT_TRUE(name == 'A' || name == 'B') << line;
        int& expected = next[name - 'A'];
        ASSERT_EQ(line, std::string(kStamp) + "thread " + name + " line " +
                            std::to_string(expected++) + "\r");
    }
    EXPECT_EQ(next[0], kLinesPerThread);
    EXPECT_EQ(next[1], kLinesPerThread);
}

TEST_F(DvrLogTest, FreeFunctionsWriteOnlyWhileAProgramLogIsInstalled) {
    LogInfo("before");
    LogError("before");

    auto log = std::make_shared<TDvrLog>(clock_, "lino.log", "Errors.log");
    SetProgramLog(log);
    LogInfo("info");
    LogError("error");
    EXPECT_EQ(ProgramLog(), log);
    SetProgramLog(nullptr);
    log.reset();  // the last owner: the error file is written now

    LogInfo("after");
    LogError("after");
    EXPECT_EQ(ReadBytes(File("lino.log")), std::string(kStamp) + "info\r\n" + kStamp + "error\r\n");
    EXPECT_EQ(ReadBytes(File("Errors.log")), std::string(kStamp) + "error\r\n");
}

TEST_F(DvrLogTest, ABurstWritesTheErrorFileOnceAtItsOutermostEndInOrderAndBounded) {
    TDvrLog log(clock_, "lino.log", "Errors.log");
    log.SetMaxErrorEntries(3);
    log.BeginErrorBurst();
    log.BeginErrorBurst();
    for (int i = 0; i < 6; ++i) {
        log.AddError("Zeile " + std::to_string(i));
    }
    EXPECT_EQ(Split(ReadBytes(File("lino.log")), '\n').size(), 7u);  // each line at once
    log.EndErrorBurst();
    EXPECT_FALSE(std::filesystem::exists(File("Errors.log")));
    EXPECT_EQ(Errors(log).size(), 4u);  // readers see the entries all along

    log.EndErrorBurst();
    EXPECT_EQ(ReadBytes(File("Errors.log")), std::string(kStamp) + "Zeile 2\r\n" + kStamp +
                                                 "Zeile 3\r\n" + kStamp + "Zeile 4\r\n" + kStamp +
                                                 "Zeile 5\r\n");
    log.AddError("danach");  // outside a burst: written at once again
    EXPECT_EQ(Split(ReadBytes(File("Errors.log")), '\n').size(), 5u);
}

TEST_F(DvrLogTest, TheProgramLogsBurstAndSaveRetryAFailedWriteAtTheNextCall) {
    auto log = std::make_shared<TDvrLog>(clock_, "", "Errors.log");
    SetProgramLog(log);
    std::filesystem::create_directory(File("Errors.log"));  // writes fail while it is a folder
    {
        const ErrorBurst burst;
        LogError("eins");
    }
    SaveProgramLogErrors();
    std::filesystem::remove(File("Errors.log"));
    SaveProgramLogErrors();
    EXPECT_EQ(ReadBytes(File("Errors.log")), std::string(kStamp) + "eins\r\n");

    std::filesystem::remove(File("Errors.log"));
    SaveProgramLogErrors();  // nothing new: the file is not written again
    EXPECT_FALSE(std::filesystem::exists(File("Errors.log")));
    SetProgramLog(nullptr);
}

}  // namespace
}  // namespace recolino
