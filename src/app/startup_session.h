#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/linux/system_clock.h"
#include "shell/languages.h"
#include "shell/main_settings.h"

namespace recolino {

class TDvrLog;

/// The process-wide objects made before any window exists, from the program folder to the
/// main-window settings, and the process end that frees them. One per process.
class StartupSession {
  public:
    /// Makes programFolder the program and current folder, lists the languages, starts the
    /// program log (enabled, no files yet) and reads the main-window settings, which choose the
    /// translation and configure the log. argv is the process's arguments, program path first.
    StartupSession(std::vector<std::string> argv, std::string programFolder);
    /// The process end, unless it ran already.
    ~StartupSession();
    StartupSession(const StartupSession&) = delete;
    StartupSession& operator=(const StartupSession&) = delete;

    const std::vector<std::string>& Argv() const { return argv_; }
    /// The command line as one text, program path first.
    const std::string& CommandLine() const { return commandLine_; }
    /// The command line less the program path, without surrounding blanks.
    std::string Arguments() const;
    bool HasSwitch(std::string_view name) const;

    const std::string& SettingsPath() const { return settingsPath_; }
    /// The program folder had no settings file at the start: nobody has chosen settings yet.
    bool IsNewFolder() const { return newFolder_; }
    MainSettings& Settings() { return settings_; }
    const LanguageList& Languages() const { return languages_; }
    TDvrLog& Log() { return *log_; }
    platform::Clock& LogClock() { return clock_; }

    /// "Recolino gestartet mit den Parametern: ..." or "Recolino ohne Parameter gestartet.".
    void LogStartLine() const;
    /// Frees the start-up lists, logs "Recolino beendet." and frees the program log, after
    /// which log calls do nothing. Runs once; the instance channel must be gone before.
    void EndProcess();

  private:
    std::vector<std::string> argv_;
    std::string commandLine_;
    std::string settingsPath_;
    bool newFolder_ = false;
    platform::SystemClock clock_;  ///< time stamps of the log
    LanguageList languages_;
    std::shared_ptr<TDvrLog> log_;
    MainSettings settings_;
    bool ended_ = false;
};

}  // namespace recolino
