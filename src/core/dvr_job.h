#pragma once

#include <bitset>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/kept_number_text.h"
#include "shell/date_time.h"
#include "shell/object_shelf.h"

namespace recolino {

class JobListOwner;
class TDvrJobList;

/// Repetition kinds, the last digit of a job's flags.
inline constexpr int kKindOnce = 1;
inline constexpr int kKindWeekly = 2;
inline constexpr int kKindWorkdays = 3;  ///< Monday to Friday
inline constexpr int kKindDaily = 4;

/// Characters below this code are looked up in a job's flag bits.
inline constexpr std::size_t kAsciiCount = 128;

/// A job name as given from outside (commands, pokes, the editor) made fit for the one-line
/// job file: CR and LF become blanks.
std::string JobNameFromInput(std::string_view name);

class JobCallback;
/// What a JobCallback takes: anything callable without arguments, except another one.
template <class Function>
concept JobCallbackFunction =
    std::is_invocable_v<Function&> && !std::is_same_v<std::remove_cvref_t<Function>, JobCallback>;

/// A callback without arguments that takes the room of one pointer while it is unset, as it is
/// for nearly every job of a long list; a std::function takes four.
class JobCallback {
  public:
    JobCallback() = default;
    template <JobCallbackFunction Function>
    JobCallback& operator=(Function&& function) {
        function_ = std::make_unique<std::function<void()>>(std::forward<Function>(function));
        return *this;
    }
    JobCallback& operator=(std::nullptr_t) {
        function_.reset();
        return *this;
    }
    explicit operator bool() const { return function_ != nullptr && *function_; }
    void operator()() const { (*function_)(); }

  private:
    std::unique_ptr<std::function<void()>> function_;
};

/// One planned capture. Flag letters: r reactivate, b reboot into the recording system,
/// a secondary system, c BIOS alarm, u guide update only, s shut down afterwards, d done,
/// q quick (no count-down), A..J made by filter 1..10, digit = repetition kind.
class TDvrJob : public TShelfItem {
  public:
    TDvrJob() = default;
    /// Calls OnInvalidate first, then leaves the list.
    ~TDvrJob() override;

    // Channel first: it fills the room the shelf item leaves after its last field.
    std::int32_t Channel = 0;  ///< channel table number; 0 without a tuner program
    /// Capture stop, assigned directly. A listed job's list learns of a new stop through the
    /// SetStartTime made together with it (the start may stay the same).
    TDateTime StopTime = 0;
    std::string ExtraText;  ///< seventh job-line field: read, kept and written back
    /// Called before the job moves to its next occurrence and when it is freed; an editing
    /// dialog sets it for the time of the edit.
    JobCallback OnInvalidate;
    std::string JobName;
    std::string CaptureScript;  ///< file in the scripts folder; empty = default script

    const std::string& Flags() const { return flags_; }
    /// Tells the list to hand on wake-ups when the 'c' or 'r' position changes.
    void SetFlags(std::string flags);
    TDateTime StartTime() const { return startTime_; }
    /// Keeps the list sorted and its wake-ups current.
    void SetStartTime(TDateTime moment);

    /// Inline: the recorder asks the head every second.
    bool HasFlag(char letter) const {
        const auto code = static_cast<unsigned char>(letter);
        return code < kAsciiCount ? flagBits_[code] : flags_.find(letter) != std::string::npos;
    }
    void AddFlag(char letter);
    /// Removes the first occurrence.
    void RemoveFlag(char letter);
    /// The last digit of the flags (0 counts as once); kKindOnce without a digit.
    int Kind() const;
    /// 1..10 for the first letter A..J in the flags; -1 for a job made by the user.
    int FilterNumber() const;

    /// The list holding the job, or none.
    TDvrJobList* OwnerList() const;
    /// The channel's name in the recorder's channel table; empty outside a recorder's list.
    std::string ChannelName() const;
    /// ProgramFolder()/scripts/CaptureScript; empty for the default script.
    std::string ScriptPath() const;

    /// The job-file line: start; stop; channel; flags; name; script; extra text. Line breaks in
    /// the texts are written as blanks: the job must stay one line of the file.
    std::string AsText() const;
    /// The most characters the job-file line takes, without a line end.
    std::size_t TextRoom() const;
    /// Writes the job-file line, without a line end, into a text under construction that has
    /// TextRoom() characters from out on; returns the line's end.
    char* WriteText(char* out) const;
    /// Reads a job-file line (decimal comma or point). False, and nothing changed, when the
    /// start or the stop is not a number.
    bool FromText(std::string_view line);
    /// "Di., 20.04.2004 20:15:00 bis Di., 20.04.2004 21:15:00 Kanal ARD [rcs1]".
    std::string DisplayText() const;
    /// The file name the capture program is told, from the capture file mask.
    std::string CaptureFileName() const;

  private:
    JobListOwner* Owner() const;

    std::string flags_;
    std::bitset<kAsciiCount> flagBits_;  ///< the ASCII characters in flags_
    TDateTime startTime_ = 0;
    /// The start and stop as the job file had them last (saves run on the UI thread).
    KeptNumberText startText_;
    KeptNumberText stopText_;
};

}  // namespace recolino
