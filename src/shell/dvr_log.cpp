#include "shell/dvr_log.h"

#include <atomic>
#include <filesystem>
#include <utility>

#include "shell/format_date_time.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/text_file.h"

namespace recolino {
namespace {

/// The program log starts anew at MaxLogSizekB × this many bytes (not 1024).
constexpr long long kBytesPerLogSizeUnit = 500;
constexpr std::string_view kRotatedSuffix = ".old";
constexpr std::string_view kUnsavedSuffix = ".unsaved";

const FormatSettings& LineFormat() {
    // Fixed separators: the line format does not follow the user's locale.
    static const FormatSettings settings = FormatSettings::German();
    return settings;
}

/// Renames a full log file to "<name>.old", replacing an older one; the next append creates
/// the file anew.
void StartAnewWhenFull(const std::string& path, long long maxBytes) {
    if (maxBytes <= 0) {
        return;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || static_cast<long long>(size) < maxBytes) {
        return;
    }
    const std::string rotated = path + std::string(kRotatedSuffix);
    std::filesystem::remove(rotated, error);
    std::filesystem::rename(path, rotated, error);
}

struct ProgramLogSlot {
    std::mutex mutex;
    std::shared_ptr<TDvrLog> log;
};

/// Some log has errors that may not be on the disk yet: the one-second tick reads only this
/// while there are none.
constinit std::atomic<bool> errorsAwaitSave{false};

ProgramLogSlot& Slot() {
    static ProgramLogSlot slot;
    return slot;
}

}  // namespace

TDvrLog::TDvrLog(const platform::Clock& clock, std::string logFile, std::string errorLogFile)
    : clock_(clock), logFile_(std::move(logFile)) {
    SetErrorLogFile(std::move(errorLogFile));
}

TDvrLog::~TDvrLog() {
    std::lock_guard lock(mutex_);
    if (errorLogFile_.empty()) {
        return;
    }
    const std::string path = ResolvePath(errorLogFile_);
    if (!WriteTextLines(path, errors_)) {
        // The list would be lost otherwise; the next start does not read this file.
        WriteTextLines(path + std::string(kUnsavedSuffix), errors_);
    }
}

void TDvrLog::WriteLine(std::string_view text) {
    bool written = false;
    {
        std::lock_guard lock(mutex_);
        written = WriteLogLineLocked(FormatLine(text));
    }
    if (written) {
        Notify(Change::LogLine);
    }
}

void TDvrLog::AddError(std::string_view text) {
    bool written = false;
    {
        std::lock_guard lock(mutex_);
        const std::string line = FormatLine(text);
        written = WriteLogLineLocked(line);
        TrimErrorsLocked();
        errors_.push_back(line);
        // Readers see the entry at once; the sync waits for SaveErrors, so that a burst of
        // errors costs one wait for the disk rather than one per entry.
        if (errorBursts_ > 0) {
            errorsUnwritten_ = true;
        } else {
            WriteErrorsLocked();
        }
    }
    if (written) {
        Notify(Change::LogLine);
    }
    Notify(Change::ErrorList);
}

void TDvrLog::WriteErrorsLocked() {
    errorsUnwritten_ = false;
    if (errorLogFile_.empty()) {
        return;
    }
    WriteTextLines(ResolvePath(errorLogFile_), errors_, FileSync::Later);
    errorsUnsaved_ = true;
    errorsAwaitSave.store(true, std::memory_order_release);
}

void TDvrLog::BeginErrorBurst() {
    std::lock_guard lock(mutex_);
    ++errorBursts_;
}

void TDvrLog::EndErrorBurst() {
    std::lock_guard lock(mutex_);
    if (errorBursts_ > 0 && --errorBursts_ == 0 && errorsUnwritten_) {
        WriteErrorsLocked();
    }
}

void TDvrLog::DeleteError(int index) {
    {
        std::lock_guard lock(mutex_);
        if (index == -1) {
            errors_.clear();
        } else if (index >= 0 && static_cast<std::size_t>(index) < errors_.size()) {
            errors_.erase(errors_.begin() + index);
        }
    }
    Notify(Change::ErrorList);
}

void TDvrLog::CopyErrorsTo(std::vector<std::string>& list) const {
    std::lock_guard lock(mutex_);
    list = errors_;
}

void TDvrLog::SetErrorLogFile(std::string name) {
    std::lock_guard lock(mutex_);
    const std::string path = ResolvePath(name);
    if (errorLogFile_.empty() && !name.empty() && FileExists(path)) {
        if (auto lines = ReadTextLines(path)) {
            errors_.insert(errors_.begin(), lines->begin(), lines->end());
            TrimErrorsLocked();
        }
    }
    errorLogFile_ = std::move(name);
}

bool TDvrLog::IsEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_ && !logFile_.empty();
}

std::string TDvrLog::LogFilePath() const {
    std::lock_guard lock(mutex_);
    return ResolvedLogFile();
}

void TDvrLog::SetEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

void TDvrLog::SetLogFile(std::string name) {
    std::lock_guard lock(mutex_);
    logFile_ = std::move(name);
}

std::string TDvrLog::LogFile() const {
    std::lock_guard lock(mutex_);
    return logFile_;
}

std::string TDvrLog::ErrorLogFile() const {
    std::lock_guard lock(mutex_);
    return errorLogFile_;
}

void TDvrLog::SetMaxErrorEntries(int count) {
    std::lock_guard lock(mutex_);
    maxErrorEntries_ = count;
}

int TDvrLog::MaxErrorEntries() const {
    std::lock_guard lock(mutex_);
    return maxErrorEntries_;
}

void TDvrLog::SetMaxLogSizekB(int n) {
    std::lock_guard lock(mutex_);
    maxLogSizekB_ = n;
    maxLogBytes_ = static_cast<long long>(n) * kBytesPerLogSizeUnit;
}

int TDvrLog::MaxLogSizekB() const {
    std::lock_guard lock(mutex_);
    return maxLogSizekB_;
}

void TDvrLog::SetNotify(NotifyFunction notify) {
    std::lock_guard lock(notifyMutex_);
    notify_ = std::move(notify);
}

std::string TDvrLog::FormatLine(std::string_view text) const {
    return FormatDateTime("dd.mm.yyyy hh:nn:ss", clock_.Now(), LineFormat()) + ": " +
           std::string(text);
}

std::string TDvrLog::ResolvedLogFile() const {
    return logFile_.empty() ? std::string() : ResolvePath(logFile_);
}

bool TDvrLog::WriteLogLineLocked(const std::string& line) {
    if (!enabled_ || logFile_.empty()) {
        return false;
    }
    const std::string path = ResolvedLogFile();
    StartAnewWhenFull(path, maxLogBytes_);
    return AppendTextLine(path, line);
}

void TDvrLog::TrimErrorsLocked() {
    if (maxErrorEntries_ > 0 && errors_.size() > static_cast<std::size_t>(maxErrorEntries_)) {
        errors_.erase(errors_.begin(), errors_.end() - maxErrorEntries_);
    }
}

void TDvrLog::SaveErrors() {
    std::lock_guard lock(mutex_);
    // A failed write keeps the list in memory and marked: the next call writes it again.
    if (errorsUnsaved_) {
        errorsUnsaved_ = !WriteTextLines(ResolvePath(errorLogFile_), errors_);
        if (errorsUnsaved_) {
            errorsAwaitSave.store(true, std::memory_order_release);
        }
    }
}

void TDvrLog::Notify(Change change) {
    std::lock_guard lock(notifyMutex_);
    if (notify_) {
        notify_(*this, change);
    }
}

void SetProgramLog(std::shared_ptr<TDvrLog> log) {
    ProgramLogSlot& slot = Slot();
    std::shared_ptr<TDvrLog> previous;
    {
        std::lock_guard lock(slot.mutex);
        previous = std::exchange(slot.log, std::move(log));
    }
    // previous is released here, outside the slot's lock: its destructor writes a file.
}

std::shared_ptr<TDvrLog> ProgramLog() {
    ProgramLogSlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    return slot.log;
}

void SaveProgramLogErrors() {
    if (!errorsAwaitSave.load(std::memory_order_acquire) ||
        !errorsAwaitSave.exchange(false, std::memory_order_acq_rel)) {
        return;
    }
    if (std::shared_ptr<TDvrLog> log = ProgramLog()) {
        log->SaveErrors();
    }
}

ErrorBurst::ErrorBurst() : log_(ProgramLog()) {
    if (log_) {
        log_->BeginErrorBurst();
    }
}

ErrorBurst::~ErrorBurst() {
    if (log_) {
        log_->EndErrorBurst();
    }
}

void LogInfo(std::string_view text) {
    if (std::shared_ptr<TDvrLog> log = ProgramLog()) {
        log->WriteLine(text);
    }
}

void LogError(std::string_view text) {
    if (std::shared_ptr<TDvrLog> log = ProgramLog()) {
        log->AddError(text);
    }
}

}  // namespace recolino
