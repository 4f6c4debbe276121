#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dvr_job.h"
#include "shell/date_time.h"
#include "shell/object_shelf.h"

namespace recolino {

class JobListOwner;

/// The one ordered list of recording jobs, kept in the job file. Invariant: outside an update
/// bracket and with AutoSort on, the jobs are in ascending StartTime order, so index 0 is the
/// next job due. A new recording job that collides with another is refused; guide-update jobs
/// are never refused but give way, moving behind what is in their way. After every change the next
/// wake-ups go to the owner, and the job file is rewritten at once (after the outermost update
/// bracket), so that a job a sender was told is planned survives a crash.
class TDvrJobList : public TObjectShelf {
  public:
    /// Reads the job file (when its first line has more than four fields) and hands the
    /// wake-ups on. owner may be none; an empty fileName means the list is never written.
    TDvrJobList(JobListOwner* owner, bool autoSort, std::string fileName);
    /// Saves the job file, then frees the jobs.
    ~TDvrJobList() override;

    /// -1 when the job collides with another; it then stays with the caller. Otherwise the
    /// list owns it.
    int Add(TShelfItem* item) override;
    /// Logs the new job and keeps the order; returns the job's index in the list.
    int AddRef(TShelfItem* item, int index) override;
    /// Frees the job, remembering a deleted auto-recording job that is still to come.
    void Delete(int index) override;
    /// Closing the outermost bracket sorts when a sort was deferred.
    void EndUpdate() override;

    /// Makes a job and adds it; -1 when refused (the job is then dropped).
    int AddJob(int channel, std::string_view flags, std::string_view name, TDateTime stop,
               TDateTime start);
    TDvrJob& Job(int index) const { return static_cast<TDvrJob&>(*Items(index)); }

    /// The first job, in list order, whose span overlaps (start, stop) with one minute's
    /// margin and that is on another channel or a guide update; none when there is no such
    /// job. ignoreUpdateJobs leaves guide updates out.
    TDvrJob* FindCollision(int channel, TDateTime start, TDateTime stop, const TDvrJob* exclude,
                           bool ignoreUpdateJobs) const;
    /// Every such job, in list order.
    std::vector<TDvrJob*> FindCollisions(int channel, TDateTime start, TDateTime stop,
                                         const TDvrJob* exclude, bool ignoreUpdateJobs) const;
    /// False when a recording job collides with another recording job; otherwise moves every
    /// colliding guide-update job to start a minute after the job (or after whatever it then
    /// meets). A guide-update job itself is never refused: it moves behind what is in its way.
    bool ResolveCollisions(TDvrJob& job);
    /// A job on the channel with the same start and stop (within 10^-5 day) exists.
    bool JobExists(int channel, TDateTime start, TDateTime stop) const;

    /// A job's start was changed: move it to its place now, or sort after the update bracket.
    void TimeChanged(TDvrJob& job);
    void SortJobs();
    /// Switching it on sorts at once.
    void SetAutoSort(bool on);
    /// Hands the first 'c' and 'r' jobs' starts to the owner when they changed.
    void UpdateWakeUps();
    /// Deletes the owner's reactivation task when no job wants one.
    void DropStaleTask();
    /// Writes the job file (when FileName is set), crash-safely. Adding, deleting and moving
    /// jobs call it themselves; who edits a job's other fields in place calls it afterwards.
    void SaveJobs();

    /// What a save hold keeps back: moves and deletions only (a new job is written at once,
    /// its sender may have been told so), or every change, for a holder whose new jobs nobody
    /// was told of (the auto-recording check).
    enum class Held { MovesAndDeletions, EveryChange };
    /// While one exists, the held changes leave the file behind instead of writing it each
    /// time, and the holder writes it once (SaveHeldChanges).
    class SaveHold {
      public:
        explicit SaveHold(TDvrJobList& list, Held held = Held::MovesAndDeletions)
            : counter_(held == Held::EveryChange ? list.newJobHolds_ : list.saveHolds_) {
            ++counter_;
        }
        ~SaveHold() { --counter_; }
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;

      private:
        int& counter_;
    };
    /// Writes what waits and lifts every save hold for its lifetime: while a count-down or an
    /// outside program runs, others may change the list, and their changes are written at once.
    class SaveHoldLift {
      public:
        explicit SaveHoldLift(TDvrJobList& list);
        ~SaveHoldLift() {
            list_.saveHolds_ = holds_;
            list_.newJobHolds_ = newJobHolds_;
        }
        SaveHoldLift(const SaveHoldLift&) = delete;
        SaveHoldLift& operator=(const SaveHoldLift&) = delete;

      private:
        TDvrJobList& list_;
        int holds_;
        int newJobHolds_;
    };
    /// Writes the file when a change waits for it (outside an update bracket).
    void SaveHeldChanges();

    JobListOwner* Owner() const { return owner_; }
    const std::string& FileName() const { return fileName_; }
    bool Loading() const { return loading_; }
    bool AutoSort() const { return autoSort_; }
    bool SortPending() const { return sortPending_; }
    TDateTime NextBiosWake() const { return nextBiosWake_; }
    TDateTime NextReactivation() const { return nextReactivation_; }

    /// Flags that commands and filters start new jobs from.
    std::string DefaultFlags;

  private:
    /// Saves the job file now, or when the outermost update bracket closes or the save hold
    /// ends; a new job does not wait for a save hold.
    enum class Change { Moved, NewJob };
    void StoreChange(Change change = Change::Moved);
    void LoadJobs();
    void LoadJobLine(std::string_view line);
    void KeepIgnoredFile(const std::string& firstLine) const;
    void QuickSort(int left, int right);
    /// Puts a job whose start changed in its place in the otherwise sorted list.
    void MoveToSortedPlace(const TDvrJob& job);
    /// Where a job starting then goes in the sorted list: behind every job starting no later.
    int SortedPosition(TDateTime start) const;
    /// A time span in whole seconds, and whether it is a guide update's (which meets jobs on
    /// its own channel too).
    struct Span {
        std::int64_t start;
        std::int64_t stop;
        bool update = false;
    };
    bool CollidesWith(const TDvrJob& other, int channel, Span span, bool ignoreUpdateJobs) const;
    /// Where the search for jobs colliding with a span starting then may begin: every job in
    /// front of it ends more than the margin before. 0 while the order is not assured.
    int FirstPossibleCollision(std::int64_t spanStart) const;
    /// Hands each colliding job, in list order, to visit until it answers false.
    template <typename Visit>
    void VisitCollisions(Span span, int channel, const TDvrJob* exclude, bool ignoreUpdateJobs,
                         Visit visit) const;
    TDvrJob* FirstCollision(Span span, int channel, const TDvrJob* exclude,
                            bool ignoreUpdateJobs) const;
    /// The first job in the way of a job (itself left out), judged by the job's own kind.
    TDvrJob* FindInTheWayOf(const TDvrJob& job, bool ignoreUpdateJobs) const;
    /// The longest job in whole seconds (0 at least), worked out again after a change of
    /// times that may have made it longer.
    std::int64_t LongestJobSeconds() const;
    static std::int64_t SecondsOf(const TDvrJob& job);
    /// Moves a guide-update job behind every job it then meets.
    void PushPastCollisions(TDvrJob& update);
    void RememberDeletedFilterJob(const TDvrJob& job) const;
    const TDvrJob* FirstWithFlag(char flag) const;

    TDateTime nextBiosWake_ = 0;
    TDateTime nextReactivation_ = 0;
    bool loading_ = true;
    JobListOwner* owner_;
    bool autoSort_;
    bool sortPending_ = false;
    bool unsavedChange_ = false;
    int saveHolds_ = 0;    ///< holds of moves and deletions
    int newJobHolds_ = 0;  ///< holds of every change
    mutable std::int64_t longestJobSeconds_ = 0;
    mutable bool longestJobKnown_ = false;
    std::string fileName_;
};

}  // namespace recolino
