#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dvr.h"
#include "epg/db_connection.h"
#include "epg/epg.h"
#include "epg/sql_literals.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_dialogs.h"
#include "platform/fake/fake_timer.h"
#include "platform/fake/fake_ui_dispatcher.h"
#include "shell/dvr_dialog.h"
#include "support/fake_recorder_steps.h"
#include "support/settings_test_environment.h"

namespace recolino::test {

/// 14 December 2026 (a Monday) at the given time.
inline TDateTime At(int hour, int minute, int day = 14) {
    return EncodeDateTime(2026, 12, day, hour, minute, 0);
}

/// The row a source stores, written as the sources write it.
inline std::string InsertRow(const std::string& channel, TDateTime start,
                             const std::string& minutes, const std::string& title,
                             const std::string& description = "") {
    return "INSERT INTO TvProgram (ChannelName,StartDate,StartTime,Duration,Title,Description) "
           "VALUES ('" +
           SqlEscape(channel) + "'," + std::to_string(static_cast<int>(start)) + "," +
           std::to_string(TimeOf(start)) + "," + minutes + ",'" + SqlEscape(title) + "','" +
           SqlEscape(description) + "');";
}

/// A source that stores the rows it was given, one statement each. Before the row numbered
/// holdBefore it waits as for an outside program, up to 60 s unless cancelled; it can be
/// made to throw after its rows.
class ScriptedSource : public TEPG {
  public:
    using TEPG::TEPG;
    ~ScriptedSource() override { StopWorker(); }

    using TEPG::ExecuteSql;

    std::vector<std::string> rows;
    int holdBefore = -1;
    bool throwAfterRows = false;

    /// Blocks until the run has stopped at its hold.
    void AwaitHold() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return held_; });
    }
    std::atomic<bool> waitWasCut = false;  ///< the 60 s wait at the hold ended early

  protected:
    bool DoUpdate() override {
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            if (i == holdBefore)
                Hold();
            if (IsUpdateCancelled())
                return false;
            ExecuteSql(rows[static_cast<std::size_t>(i)]);
        }
        if (throwAfterRows)
            throw std::runtime_error("source broke");
        return true;
    }

  private:
    void Hold() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            held_ = true;
            changed_.notify_all();
        }
        waitWasCut = !WaitUnlessCancelled(std::chrono::seconds(60));
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
};

/// A recorder on fakes in a temporary program folder, the clock at 19:00, and the services a
/// guide needs (the end of a run is handed over at once on the worker thread).
class GuideTestRecorder {
  public:
    GuideTestRecorder() { clock.Set(At(19, 0)); }

    void MakeRecorder(GuideFactory* guides = nullptr) {
        dvr = std::make_unique<TDVR>(
            env.Dir().File("lino.ini"),
            RecorderServices{clock, timer, capture, power, wakeUp, autostart, bios, guides});
        dvr->SetAutoRecording(&autoRecording);
    }
    EpgServices Services() { return {clock, dispatcher, userSqlLimits}; }
    std::string GuideFile() const { return env.Dir().File("data/EPG.mdb"); }

    SettingsTestEnvironment env;
    platform::FakeClock clock;
    platform::FakeTimer timer;
    platform::FakeMessageDialogs dialogs;
    ScopedMessageDialogs attachedDialogs{dialogs};
    platform::FakeUiDispatcher dispatcher;
    StepCalls calls;
    FakeCaptureSteps capture{calls};
    FakePowerSteps power{calls};
    FakeWakeUpSteps wakeUp{calls};
    FakeAutostartSteps autostart{calls};
    FakeBiosSteps bios;
    FakeAutoRecordingSteps autoRecording{calls};
    /// Short, so that a runaway filter ends a test soon; far above what the tests' guides need.
    UserSqlLimits userSqlLimits{std::chrono::seconds(1), std::size_t{64} << 20};
    std::unique_ptr<TDVR> dvr;
};

/// A stored guide row.
struct GuideRow {
    std::string channel;
    TDateTime start = 0;
    int minutes = 0;
    std::string title;
    std::string description;
};

/// The guide table's rows in the order they were appended.
inline std::vector<GuideRow> StoredGuideRows(const std::string& guideFile) {
    DbConnection db(guideFile, DbAccess::ReadOnly);
    DbQuery query = db.Query("SELECT * FROM TvProgram");
    std::vector<GuideRow> rows;
    while (query.Next())
        rows.push_back({query.Field("ChannelName").AsText(),
                        query.Field("StartDate").AsFloat() + query.Field("StartTime").AsFloat(),
                        static_cast<int>(query.Field("Duration").AsInteger()),
                        query.Field("Title").AsText(), query.Field("Description").AsText()});
    return rows;
}

/// Checks the stored rows against the expected ones, field by field.
inline void ExpectGuideRows(const std::vector<GuideRow>& rows,
                            const std::vector<GuideRow>& expected) {
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(rows[i].channel, expected[i].channel);
        EXPECT_NEAR(rows[i].start, expected[i].start, kOneSecond);
        EXPECT_EQ(rows[i].minutes, expected[i].minutes);
        EXPECT_EQ(rows[i].title, expected[i].title);
        EXPECT_EQ(rows[i].description, expected[i].description);
    }
}

}  // namespace recolino::test
