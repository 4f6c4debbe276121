#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace recolino {

/// The program log (a growing file of time-stamped lines) and the error log (a bounded list of
/// time-stamped error lines, mirrored to a file). Every error also goes into the program log.
/// Each operation runs under the log's mutex; the log is written from the UI thread and from
/// the guide's worker thread.
class TDvrLog {
  public:
    /// What changed: a program-log line was written, or the error list changed.
    enum class Change { LogLine = 0, ErrorList = 1 };
    /// Called after a change, outside the log's mutex and possibly on a worker thread. The UI
    /// hands it over to its own thread and must not block in it.
    using NotifyFunction = std::function<void(TDvrLog& log, Change change)>;

    /// File names are resolved against the program folder; the error log file is loaded once.
    explicit TDvrLog(const platform::Clock& clock, std::string logFile = {},
                     std::string errorLogFile = {});
    /// Writes the error list to the error log file. When that fails, the list goes to
    /// "<error log file>.unsaved" beside it (every entry is in the program log as well).
    ~TDvrLog();
    TDvrLog(const TDvrLog&) = delete;
    TDvrLog& operator=(const TDvrLog&) = delete;

    /// Appends one line to the program log; file errors lose the line silently.
    void WriteLine(std::string_view text);
    /// Records one error in both logs and rewrites the error log file, leaving the wait for
    /// the disk to the next SaveErrors. Within an error burst the file waits for its end.
    void AddError(std::string_view text);
    /// Writes the error log file to the disk when errors came since the last time. The
    /// recorder calls it once per tick; the destructor writes the file in any case.
    void SaveErrors();
    /// A burst of errors (bad job lines, jobs missed while the PC was off) rewrites the error
    /// log file once, when the outermost burst ends; the program log gets each line at once.
    void BeginErrorBurst();
    void EndErrorBurst();
    /// -1 clears every error; another index below the count deletes that entry.
    void DeleteError(int index);
    void CopyErrorsTo(std::vector<std::string>& list) const;
    /// Loads the named file in front of the current errors, only the first time a name is set.
    void SetErrorLogFile(std::string name);

    bool IsEnabled() const;
    /// The resolved program log file, or empty when none is set.
    std::string LogFilePath() const;

    void SetEnabled(bool enabled);
    void SetLogFile(std::string name);
    std::string LogFile() const;
    std::string ErrorLogFile() const;
    /// 0 or less: no limit. The list holds up to this many + 1 entries after an error.
    void SetMaxErrorEntries(int count);
    int MaxErrorEntries() const;
    /// The program log starts anew at n × 500 bytes; 0 means no limit.
    void SetMaxLogSizekB(int n);
    int MaxLogSizekB() const;

    /// Attaches the main window's notification (an empty function detaches). Waits for a
    /// notification in progress, so the old function is not called after this returns.
    void SetNotify(NotifyFunction notify);

  private:
    std::string FormatLine(std::string_view text) const;
    std::string ResolvedLogFile() const;
    bool WriteLogLineLocked(const std::string& line);
    void TrimErrorsLocked();
    /// Rewrites the error log file, leaving the wait for the disk to SaveErrors.
    void WriteErrorsLocked();
    void Notify(Change change);

    const platform::Clock& clock_;
    mutable std::mutex mutex_;
    std::recursive_mutex notifyMutex_;
    NotifyFunction notify_;

    bool enabled_ = true;
    std::vector<std::string> errors_;  ///< oldest first; entries may span several lines
    bool errorsUnsaved_ = false;       ///< the file may lack entries on the disk
    bool errorsUnwritten_ = false;     ///< the file lacks entries of the current burst
    int errorBursts_ = 0;
    std::string errorLogFile_;
    long long maxLogBytes_ = 0;
    int maxLogSizekB_ = 0;
    std::string logFile_;
    int maxErrorEntries_ = 0;
};

/// The process-wide log that LogInfo and LogError write to; start-up installs it and clears it
/// (nullptr) at the end of the process, after which log calls do nothing. A call in progress
/// on another thread keeps the object alive until it returns.
void SetProgramLog(std::shared_ptr<TDvrLog> log);
std::shared_ptr<TDvrLog> ProgramLog();
/// The program log's SaveErrors; only a flag is read when no error came since the last call.
void SaveProgramLogErrors();

/// An error burst on the program log (when one is installed) for the lifetime of the object.
class ErrorBurst {
  public:
    ErrorBurst();
    ~ErrorBurst();
    ErrorBurst(const ErrorBurst&) = delete;
    ErrorBurst& operator=(const ErrorBurst&) = delete;

  private:
    std::shared_ptr<TDvrLog> log_;
};

}  // namespace recolino
