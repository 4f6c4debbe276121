#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

namespace recolino::test {

/// Polls until the condition holds; false when it still does not after the patience.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds patience = std::chrono::seconds(30));

/// Real copies of the program on the offscreen Qt platform, with the program folder, the
/// runtime folder of the instance socket and the autostart folder in temporary folders, no
/// display and German formats. Copies still running at the end are killed.
class ProgramCopies {
  public:
    /// homeFolder: the program folder; a temporary folder when empty.
    explicit ProgramCopies(std::string homeFolder = {});
    ~ProgramCopies();
    ProgramCopies(const ProgramCopies&) = delete;
    ProgramCopies& operator=(const ProgramCopies&) = delete;

    /// Later starts show their windows on this X display instead of the offscreen platform.
    void UseDisplay(std::string display) { display_ = std::move(display); }
    /// Starts a copy with the arguments; its standard output goes to the named file.
    pid_t Start(std::vector<std::string> arguments, const std::string& output = "/dev/null");
    /// The copy's exit code (128 + signal when a signal ended it) once it ended; nothing when
    /// it did not end within the patience.
    std::optional<int> ExitCode(pid_t pid,
                                std::chrono::milliseconds patience = std::chrono::seconds(30));
    /// Ends the copy with SIGKILL and waits for it.
    void Kill(pid_t pid);

    /// A file of the program folder.
    std::string File(const std::string& name) const;
    /// The runtime folder of the instance socket.
    const std::string& RuntimeFolder() const { return run_.Path(); }
    std::string Read(const std::string& name) const;

    /// The program log's lines without their time stamps.
    std::vector<std::string> LogTexts() const;
    int CountLinesStartingWith(const std::string& text) const;
    bool Logged(const std::string& text) const;
    /// The line right after the first line with that text.
    std::string LineAfter(const std::string& text) const;

    /// A settings file for a tuner-less set-up, in which any channel name is accepted.
    void WriteTunerlessSettings();
    /// A first copy on the tuner-less set-up, once it has finished starting.
    pid_t StartFirstCopy(std::vector<std::string> arguments = {});

  private:
    std::optional<TempDir> ownHome_;
    std::string home_;
    TempDir run_;
    TempDir config_;
    std::string display_;  ///< empty: offscreen
    std::vector<pid_t> running_;
};

}  // namespace recolino::test
