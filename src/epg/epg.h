#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/dvr_filter.h"
#include "core/recorder_steps.h"
#include "epg/db_connection.h"
#include "epg/filter_conditions.h"
#include "epg/telecast.h"
#include "shell/date_time.h"

namespace recolino {

namespace platform {
class Clock;
class UiDispatcher;
}  // namespace platform

/// What a guide reaches outside itself: the time, the user-interface thread that receives
/// the end of each update run, and what a statement of the user's SQL filters may take.
struct EpgServices {
    platform::Clock& clock;
    platform::UiDispatcher& ui;
    UserSqlLimits userSql = kUserSqlLimits;
    /// Run first on the worker thread, to put it below normal priority; none leaves it.
    std::function<void()> lowerWorkerPriority = {};
    /// Run once reading the guide has freed its memory, to hand it back to the system.
    std::function<void()> returnFreedMemory = {};
};

/// Who wrote a statement: the program, or the user (SQL filters), whose SQL runs on a
/// connection that cannot change anything, within the limits of EpgServices::userSql.
enum class SqlOrigin { Program, User };

/// The programme guide: its database, the questions asked of it, and a worker thread that runs
/// one update at a time. A source (the teletext dumps, the TV Movie file, XMLTV) derives from
/// it, supplies DoUpdate and overrides what it answers differently. Every statement on the
/// guide's connection runs under one lock, so the worker and the user-interface thread share it.
///
/// A subclass whose DoUpdate uses its own members calls StopWorker() first in its destructor,
/// so that no run outlives them.
class TEPG : public GuideSteps {
  public:
    /// Opens the guide's database file (resolved against the program folder; created with the
    /// guide table when asked and missing) and starts the worker, idle. Any failure is thrown
    /// as EOdbcInitError with the translated message. owner may be null (no recorder).
    TEPG(TDVR* owner, bool createIfMissing, const std::string& file, EpgServices services);
    ~TEPG() override;
    TEPG(const TEPG&) = delete;
    TEPG& operator=(const TEPG&) = delete;

    // GuideSteps, called on the user-interface thread.
    /// Wakes the worker for one run; std::logic_error while a run is going on.
    bool StartUpdate() override;
    /// Asks the running update to stop at its next check.
    void CancelUpdate() override;
    const TDVR* Owner() const override { return owner_; }

    virtual void CreateDatabase(const std::string& file);
    virtual void OpenDatabase(const std::string& file, bool createIfMissing);
    /// Points the guide at another file (settings dialog); the next statement opens it.
    virtual void SetDatabaseFile(const std::string& file);
    /// Seconds until the running update job must end; 0 when no update job runs.
    virtual int SecondsLeft();
    virtual void CompactDatabase();
    /// Start of the last stored entry, but not before now.
    virtual TDateTime GetLastEntryTime();
    /// The channel's broadcasts on the day; a second, looser query finds names stored with
    /// extra characters (a trailing blank).
    virtual void GetTCLByChannel(TTelecastList& list, const std::string& channel, TDateTime day);
    /// Runs the query made of the lines and fills the list with its rows.
    virtual void FillTelecastList(TTelecastList& list, const std::vector<std::string>& lines,
                                  SqlOrigin origin = SqlOrigin::Program);
    /// Deletes entries older than the expiry limit, then compacts the file.
    virtual void ExpireOldEntries();

    // Filter queries (epg_filters.cpp). A filter's query asks for the broadcasts that start
    // after now and meet all of its conditions, in start order.
    /// Head lines, the filter's conditions and the tail; no lines for an unsupported filter.
    virtual void BuildFilterQuery(const TDvrFilter& filter, std::vector<std::string>& lines);
    /// SELECT, FROM and the start condition, ending in "AND".
    virtual void GetQueryHead(std::vector<std::string>& lines);
    /// The condition lines of a generic filter; an SQL filter's own lines when supported.
    virtual void GenericFilterToSqlQuery(std::vector<std::string>& lines, const TDvrFilter& filter);
    virtual std::string GetQueryTail();
    /// The broadcasts the filter matches. Throws for a filter this guide cannot run; the
    /// user's SQL runs read-only, and an engine error comes through as DbError.
    virtual void GetTCLByFilter(TTelecastList& list, const TDvrFilter& filter);
    /// The broadcasts of several generic filters from one pass over the guide table: lists[i]
    /// gets exactly what GetTCLByFilter gives for filters[i], rows and order. Throws as
    /// GetTCLByFilter does for a filter it cannot run (and for one that is not generic).
    virtual void GetTCLByFilters(const std::vector<const TDvrFilter*>& filters,
                                 const std::vector<TTelecastList*>& lists);
    virtual bool IsFilterSupported(const TDvrFilter& filter);
    /// Gives back the memory that reading the guide left resident (scans map the whole file);
    /// called when an update run and an auto-recording check end. Nothing while a run imports.
    void ReleaseMemory();
    virtual bool IsSqlFilterSupported(const TDvrFilter& filter);
    /// The kind an SQL filter written for this guide gets.
    virtual TFilterKind SqlFilterKind() const { return fkSql; }

    const std::string& DbFile() const { return dbFile_; }
    bool IsUpdating() const { return updating_; }
    /// The guide is being destroyed, or the update was cancelled.
    bool IsUpdateCancelled() const { return terminating_ || !updating_; }
    /// The owner's PassiveEpgUpdate (true without owner), as it was when the run started.
    bool IsPassiveUpdate() const { return passiveUpdate_; }
    /// The owner's EpgExpireDays (0 without owner), as it was when the run started.
    int ExpireDays() const { return expireDays_; }

  protected:
    /// The source's update; runs on the worker thread. Checks IsUpdateCancelled between rows.
    virtual bool DoUpdate() = 0;
    /// The columns the guide's table searches per search type of a generic filter's phrase.
    virtual const SearchColumns& PhraseColumns() const;

    /// One statement without result on the guide's connection, under the guide lock.
    void ExecuteSql(std::string_view sql);
    /// A query whose rows are handed to onRow, under the guide lock (held until the last row).
    void ForEachRow(std::string_view sql, const std::function<void(const DbQuery&)>& onRow,
                    SqlOrigin origin = SqlOrigin::Program);
    /// Makes the run's statements so far permanent. A run's statements form one transaction: a
    /// source commits it once its import has read everything; whatever a run leaves open when
    /// it ends (cancelled, failed, killed) is rolled back, so a cut-off import never leaves half
    /// a guide that the next import would take for a whole one. A run whose DoUpdate returns
    /// true without committing is committed at its end.
    void CommitImport();
    /// Rolls the run's statements so far back; the guide table is as before the run.
    void DiscardImport();
    /// Waits up to the time given; returns early, false, when the run is cancelled or the guide
    /// destroyed. Sources wait for outside programs only through this.
    bool WaitUnlessCancelled(std::chrono::milliseconds time);
    /// Ends the worker: a running update stops at its next check, a waiting end notification
    /// is given up. Idempotent.
    void StopWorker();
    /// Asks the worker to run IdleWork now and, from then on, at every quiet interval while no
    /// update runs. Called by a source once it is fully made.
    void RequestIdleWork();
    /// Work of the source that must not hold the user-interface thread (reading an outside
    /// file); runs on the worker between updates. Errors are logged.
    virtual void IdleWork() {}
    /// True once the guide is being destroyed: long work gives up.
    const std::atomic<bool>& Terminating() const { return terminating_; }
    platform::Clock& Clock() const { return services_.clock; }
    TDateTime Now() const;

  private:
    struct EndHandOver;

    void Execute();
    /// Waits for a run, idle work or the end; false at the end.
    bool WaitForWork(std::unique_lock<std::mutex>& lock);
    void RunOnce();
    void RunLogged(const char* what, const std::function<void()>& step);
    void HandEndToUi();
    void NotifyOwner();
    DbConnection& Connection();
    /// Ends the run's transaction: committed when the run completed, else rolled back (logged
    /// when it held statements).
    void EndImport(bool completed);
    void CommitLocked();
    void RollBackLocked();
    /// Takes the owner's settings and update job while on the user-interface thread.
    void ReadOwnerSettings();
    enum class StoredRow { First, Last };
    /// StartDate+StartTime of the row stored first or last; none in an empty table.
    std::optional<TDateTime> StoredStart(StoredRow which);
    void AppendTelecast(TTelecastList& list, const DbQuery& row);
    /// The rows of TvProgram after now that any of the generic filters finds, with whether
    /// each of them does.
    std::map<std::int64_t, std::vector<bool>> FindFilterRows(
        const std::vector<const TDvrFilter*>& filters);

    TDVR* owner_;
    EpgServices services_;
    std::string dbFile_;
    std::mutex dbLock_;  ///< the guide lock: one statement at a time
    std::unique_ptr<DbConnection> db_;
    bool importing_ = false;  ///< a run's DoUpdate is on (under dbLock_)
    bool batchOpen_ = false;  ///< the run's import transaction (under dbLock_)
    /// The run's transaction was lost to a change of file; the rest of the run is not kept.
    bool importLost_ = false;

    std::atomic<bool> updating_ = false;
    std::atomic<bool> terminating_ = false;
    std::atomic<bool> passiveUpdate_ = true;
    std::atomic<int> expireDays_ = 0;
    /// End of the update job that started the run (0: none). The job list belongs to the
    /// user-interface thread, so the worker reads this copy instead.
    std::atomic<TDateTime> updateStop_ = 0;

    std::mutex workerLock_;
    std::condition_variable wake_;  ///< StartUpdate, cancel, termination
    bool runRequested_ = false;
    bool idleWorkRequested_ = false;
    bool idleWorkOn_ = false;  ///< IdleWork runs at every quiet interval
    std::shared_ptr<EndHandOver> pendingEnd_;
    std::thread worker_;
};

/// A stored length ("95", "95 Min."): the first blank-separated word of the trimmed text as
/// minutes; 120 when that is 0 or no number.
int DurationMinutes(std::string_view text);

/// The LIKE pattern that finds a channel name with any of " :.-;!()$#/" written differently:
/// each of them becomes "*", one "*" is appended (so Sat.1 Gold gives 'Sat%1%Gold%').
std::string ChannelLikePattern(std::string_view name);

}  // namespace recolino
