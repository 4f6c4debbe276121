#include "core/dvr_job_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/deleted_filter_jobs.h"
#include "core/job_list_owner.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr double kSameMoment = 1e-5;  ///< days; starts closer than this count as equal
/// Jobs on different channels need this much time between them.
constexpr std::int64_t kMarginSeconds = 60;

/// Stores the job's start as the next wake-up; true when that changed it.
bool StoreWakeUp(const TDvrJob* job, TDateTime& next) {
    if (job == nullptr || std::fabs(job->StartTime() - next) <= kSameMoment) {
        return false;
    }
    next = job->StartTime();
    return true;
}

/// Moves a job, keeping its duration, so that it starts one minute after the given stop.
void MoveToStartAfter(TDvrJob& job, TDateTime stop) {
    const TDateTime duration = job.StopTime - job.StartTime();
    const TDateTime start = stop + kOneMinute;
    job.SetStartTime(start);
    job.StopTime = start + duration;
}

}  // namespace

TDvrJobList::TDvrJobList(JobListOwner* owner, bool autoSort, std::string fileName)
    : TObjectShelf(TItemClass::Of<TDvrJob>(), false),
      owner_(owner),
      autoSort_(autoSort),
      fileName_(std::move(fileName)) {
    LoadJobs();
    UpdateWakeUps();
    loading_ = false;
}

TDvrJobList::~TDvrJobList() {
    SaveJobs();
    Clear();  // while the list is whole, for the jobs' OnInvalidate
}

int TDvrJobList::Add(TShelfItem* item) {
    auto* job = dynamic_cast<TDvrJob*>(item);
    if (job != nullptr && !ResolveCollisions(*job)) {
        LogError(FormatText(
            TL("Dvr.Error.JobCollision", "Kollision: Job %s konnte nicht hinzugefügt werden."),
            {job->JobName + " (" + job->DisplayText() + ")"}));
        return -1;
    }
    return TObjectShelf::Add(item);
}

int TDvrJobList::AddRef(TShelfItem* item, int index) {
    // A sorted list stays sorted when the job goes behind the last job starting no later.
    const auto* job = dynamic_cast<const TDvrJob*>(item);  // anything else the shelf refuses
    const bool insertSorted = job != nullptr && autoSort_ && UpdateCount() == 0 && !sortPending_;
    if (insertSorted) {
        index = SortedPosition(job->StartTime());
    }
    int result = TObjectShelf::AddRef(item, index);
    if (job != nullptr && longestJobKnown_) {
        longestJobSeconds_ = std::max(longestJobSeconds_, SecondsOf(*job));
    }
    if (!loading_) {
        LogInfo(TL("LogInfo.NewJobAdded", "Neuer Job wurde hinzugefügt:") + " " +
                Job(result).DisplayText());
    }
    if (!autoSort_ || insertSorted) {
        UpdateWakeUps();
    } else if (UpdateCount() == 0) {
        SortJobs();
        result = IndexOf(item);
    } else {
        sortPending_ = true;
    }
    StoreChange(Change::NewJob);
    return result;
}

int TDvrJobList::SortedPosition(TDateTime start) const {
    int low = 0;
    int high = Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (start < Job(middle).StartTime()) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

void TDvrJobList::Delete(int index) {
    RememberDeletedFilterJob(Job(index));
    if (SecondsOf(Job(index)) >= longestJobSeconds_) {
        longestJobKnown_ = false;  // it may have been the longest
    }
    TObjectShelf::Delete(index);
    LogInfo(FormatText(TL("DVR.JobDeleted", "Job %d gelöscht."), {IntToStr(index)}));
    if (UpdateCount() == 0) {
        UpdateWakeUps();
    }
    StoreChange();
}

void TDvrJobList::EndUpdate() {
    TObjectShelf::EndUpdate();
    if (autoSort_ && sortPending_ && UpdateCount() == 0) {
        SortJobs();
    } else if (!loading_) {
        UpdateWakeUps();
    }
    if (unsavedChange_) {
        StoreChange();
    }
}

int TDvrJobList::AddJob(int channel, std::string_view flags, std::string_view name, TDateTime stop,
                        TDateTime start) {
    auto job = std::make_unique<TDvrJob>();
    job->SetStartTime(start);
    job->StopTime = stop;
    job->Channel = channel;
    job->SetFlags(std::string(flags));
    job->JobName = JobNameFromInput(name);
    const int index = Add(job.get());
    if (index >= 0) {
        job.release();  // the list owns it now
    }
    return index;
}

// --- Collisions ---------------------------------------------------------------------------

template <typename Visit>
void TDvrJobList::VisitCollisions(Span span, int channel, const TDvrJob* exclude,
                                  bool ignoreUpdateJobs, Visit visit) const {
    for (int i = FirstPossibleCollision(span.start); i < Count(); ++i) {
        TDvrJob& other = Job(i);
        // Sorted by start: from here on no job can come within a minute of the span.
        if (WholeSecondsOf(other.StartTime()) >= span.stop + kMarginSeconds) {
            break;
        }
        if (&other != exclude && CollidesWith(other, channel, span, ignoreUpdateJobs) &&
            !visit(other)) {
            return;
        }
    }
}

TDvrJob* TDvrJobList::FirstCollision(Span span, int channel, const TDvrJob* exclude,
                                     bool ignoreUpdateJobs) const {
    TDvrJob* found = nullptr;
    VisitCollisions(span, channel, exclude, ignoreUpdateJobs, [&found](TDvrJob& other) {
        found = &other;
        return false;
    });
    return found;
}

TDvrJob* TDvrJobList::FindCollision(int channel, TDateTime start, TDateTime stop,
                                    const TDvrJob* exclude, bool ignoreUpdateJobs) const {
    return FirstCollision({WholeSecondsOf(start), WholeSecondsOf(stop), false}, channel, exclude,
                          ignoreUpdateJobs);
}

TDvrJob* TDvrJobList::FindInTheWayOf(const TDvrJob& job, bool ignoreUpdateJobs) const {
    return FirstCollision(
        {WholeSecondsOf(job.StartTime()), WholeSecondsOf(job.StopTime), job.HasFlag('u')},
        job.Channel, &job, ignoreUpdateJobs);
}

std::vector<TDvrJob*> TDvrJobList::FindCollisions(int channel, TDateTime start, TDateTime stop,
                                                  const TDvrJob* exclude,
                                                  bool ignoreUpdateJobs) const {
    std::vector<TDvrJob*> found;
    VisitCollisions({WholeSecondsOf(start), WholeSecondsOf(stop), false}, channel, exclude,
                    ignoreUpdateJobs, [&found](TDvrJob& other) {
                        found.push_back(&other);
                        return true;
                    });
    return found;
}

int TDvrJobList::FirstPossibleCollision(std::int64_t spanStart) const {
    if (!autoSort_ || UpdateCount() > 0 || sortPending_) {
        return 0;
    }
    // A job overlaps the span only when it starts or ends within the margin of the span's
    // start or later; ending that late, it started at most the longest job's length before.
    const std::int64_t earliest = spanStart - kMarginSeconds - LongestJobSeconds();
    int low = 0;
    int high = Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (WholeSecondsOf(Job(middle).StartTime()) > earliest) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

std::int64_t TDvrJobList::LongestJobSeconds() const {
    if (!longestJobKnown_) {
        longestJobSeconds_ = 0;
        for (int i = 0; i < Count(); ++i) {
            longestJobSeconds_ = std::max(longestJobSeconds_, SecondsOf(Job(i)));
        }
        longestJobKnown_ = true;
    }
    return longestJobSeconds_;
}

std::int64_t TDvrJobList::SecondsOf(const TDvrJob& job) {
    return WholeSecondsOf(job.StopTime) - WholeSecondsOf(job.StartTime());
}

bool TDvrJobList::CollidesWith(const TDvrJob& other, int channel, Span span,
                               bool ignoreUpdateJobs) const {
    // Whole seconds: day numbers of the same minute may differ in their last bits.
    const Span taken{WholeSecondsOf(other.StartTime()), WholeSecondsOf(other.StopTime)};
    const bool overlaps =
        (taken.start - kMarginSeconds < span.start && span.start < taken.stop + kMarginSeconds) ||
        (span.start - kMarginSeconds < taken.start && taken.start < span.stop + kMarginSeconds);
    // Same-channel jobs run as one continuous capture; a guide update blocks every channel.
    const bool isUpdate = other.HasFlag('u');
    return overlaps && (other.Channel != channel || isUpdate || span.update) &&
           !(ignoreUpdateJobs && isUpdate);
}

bool TDvrJobList::ResolveCollisions(TDvrJob& job) {
    // A job that ends before it starts could never be passed.
    if (WholeSecondsOf(job.StopTime) < WholeSecondsOf(job.StartTime())) {
        return false;
    }
    if (FindInTheWayOf(job, true) != nullptr) {
        if (!job.HasFlag('u')) {
            return false;  // refused before anything moved: the list stays as it was
        }
        // A guide update is never refused: it gives way to the recordings in its way.
        PushPastCollisions(job);
        return true;
    }
    // What still collides is a guide update: each one moves behind the job once.
    while (TDvrJob* update = FindInTheWayOf(job, false)) {
        MoveToStartAfter(*update, job.StopTime);
        PushPastCollisions(*update);
    }
    return true;
}

void TDvrJobList::PushPastCollisions(TDvrJob& update) {
    while (const TDvrJob* other = FindInTheWayOf(update, false)) {
        if (WholeSecondsOf(other->StopTime) + kMarginSeconds <=
            WholeSecondsOf(update.StartTime())) {
            return;  // a job ending before it starts: moving behind it gains nothing
        }
        MoveToStartAfter(update, other->StopTime);
    }
}

bool TDvrJobList::JobExists(int channel, TDateTime start, TDateTime stop) const {
    for (int i = 0; i < Count(); ++i) {
        const TDvrJob& job = Job(i);
        if (job.Channel == channel && std::fabs(job.StartTime() - start) < kSameMoment &&
            std::fabs(job.StopTime - stop) < kSameMoment) {
            return true;
        }
    }
    return false;
}

// --- Order --------------------------------------------------------------------------------

void TDvrJobList::TimeChanged(TDvrJob& job) {
    if (job.Shelf() != this || !autoSort_) {
        return;
    }
    if (UpdateCount() > 0) {
        sortPending_ = true;
    } else if (sortPending_) {
        SortJobs();
    } else {
        MoveToSortedPlace(job);
    }
    StoreChange();
}

void TDvrJobList::MoveToSortedPlace(const TDvrJob& job) {
    // The others are in order: the job goes behind every other job starting no later, as a new
    // job does. Its stop moves with the start, unnoticed.
    longestJobKnown_ = false;
    const int from = IndexOf(&job);
    const TDateTime start = job.StartTime();
    int low = 0;
    int high = Count() - 1;  // places among the others
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (start < Job(middle < from ? middle : middle + 1).StartTime()) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    Move(from, low);
    UpdateWakeUps();
}

void TDvrJobList::StoreChange(Change change) {
    if (loading_) {
        return;
    }
    if (UpdateCount() > 0 || newJobHolds_ > 0 || (saveHolds_ > 0 && change == Change::Moved)) {
        unsavedChange_ = true;  // written once when the bracket closes or the holder saves
        return;
    }
    SaveJobs();
}

TDvrJobList::SaveHoldLift::SaveHoldLift(TDvrJobList& list)
    : list_(list),
      holds_(std::exchange(list.saveHolds_, 0)),
      newJobHolds_(std::exchange(list.newJobHolds_, 0)) {
    list_.SaveHeldChanges();
}

void TDvrJobList::SaveHeldChanges() {
    if (unsavedChange_ && UpdateCount() == 0) {
        SaveJobs();
    }
}

void TDvrJobList::SortJobs() {
    // A job whose start moved is sorted anew; its stop moves with it, unnoticed.
    longestJobKnown_ = false;
    if (Count() >= 2) {
        QuickSort(0, Count() - 1);
    }
    sortPending_ = false;
    UpdateWakeUps();
}

void TDvrJobList::QuickSort(int left, int right) {
    while (left < right) {
        const TDateTime pivot = Job(left + (right - left) / 2).StartTime();
        int i = left;
        int j = right;
        while (i <= j) {
            while (Job(i).StartTime() < pivot) {
                ++i;
            }
            while (Job(j).StartTime() > pivot) {
                --j;
            }
            if (i <= j) {
                Exchange(i, j);
                ++i;
                --j;
            }
        }
        // Recurse into the smaller part and loop on the larger: the stack stays O(log n).
        if (j - left < right - i) {
            QuickSort(left, j);
            left = i;
        } else {
            QuickSort(i, right);
            right = j;
        }
    }
}

void TDvrJobList::SetAutoSort(bool on) {
    const bool switchedOn = on && !autoSort_;
    autoSort_ = on;
    if (switchedOn) {
        SortJobs();
    }
}

// --- Wake-ups and deleted filter jobs -------------------------------------------------------

void TDvrJobList::UpdateWakeUps() {
    const TDvrJob* biosJob = FirstWithFlag('c');
    const TDvrJob* reactivationJob = FirstWithFlag('r');
    const bool biosChanged = StoreWakeUp(biosJob, nextBiosWake_);
    const bool changed = StoreWakeUp(reactivationJob, nextReactivation_) || biosChanged;
    const bool handOn = owner_ != nullptr && !loading_;
    if (handOn && !changed && biosJob == nullptr) {
        owner_->ClearBiosAlarm();
        nextBiosWake_ = 0;
    }
    if (handOn && changed) {
        owner_->SetUpNextWakeUp();
    } else if (reactivationJob == nullptr) {
        DropStaleTask();
    }
    if (handOn) {
        owner_->UpdateAutostartEntry();
    }
}

void TDvrJobList::DropStaleTask() {
    if (owner_ != nullptr && FirstWithFlag('r') == nullptr && owner_->TaskExists()) {
        owner_->DeleteTask();
        nextReactivation_ = 0;
    }
}

const TDvrJob* TDvrJobList::FirstWithFlag(char flag) const {
    for (int i = 0; i < Count(); ++i) {
        if (Job(i).HasFlag(flag)) {
            return &Job(i);
        }
    }
    return nullptr;
}

void TDvrJobList::RememberDeletedFilterJob(const TDvrJob& job) const {
    if (owner_ != nullptr && job.FilterNumber() > 0 && job.StartTime() > owner_->Now()) {
        owner_->AddDeletedFilterJob(DeletedFilterJobEntry(job.StartTime(), job.Channel));
    }
}

}  // namespace recolino
