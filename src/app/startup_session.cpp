#include "app/startup_session.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "shell/command_line.h"
#include "shell/dvr_log.h"
#include "shell/installed_files.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

std::error_code EnterProgramFolder(const std::string& folder) {
    SetProgramFolder(folder);
    std::error_code error;
    std::filesystem::current_path(folder, error);
    return error;
}

/// Every stored name is resolved against the program folder, so a current folder elsewhere
/// only matters to outside programs started from here: go on with a note.
void ReportFolderError(const std::error_code& error) {
    if (error) {
        LogError(FormatText(TL("LogError.ProgramFolderNotEntered",
                               "Programmordner %s konnte nicht aktuelles Verzeichnis werden: %s"),
                            {ProgramFolder(), error.message()}));
    }
}

}  // namespace

StartupSession::StartupSession(std::vector<std::string> argv, std::string programFolder)
    : argv_(std::move(argv)), commandLine_(JoinCommandLine(argv_)) {
    const std::error_code folderError = EnterProgramFolder(programFolder);
    settingsPath_ = ResolvePath("lino.ini");
    newFolder_ = !FileExists(settingsPath_);
    languages_ = ListLanguages(LanguageBase());
    log_ = std::make_shared<TDvrLog>(clock_);
    SetProgramLog(log_);
    settings_ = LoadMainSettings(settingsPath_, *log_, UserLanguageFromEnvironment());
    ReportFolderError(folderError);
}

StartupSession::~StartupSession() {
    EndProcess();
}

std::string StartupSession::Arguments() const {
    return Trim(ArgumentText(commandLine_));
}

bool StartupSession::HasSwitch(std::string_view name) const {
    return recolino::HasSwitch(commandLine_, name);
}

void StartupSession::LogStartLine() const {
    const std::string arguments = Arguments();
    if (arguments.empty()) {
        LogInfo(TL("LogInfo.LINOStartedWOParams", "Recolino ohne Parameter gestartet."));
        return;
    }
    LogInfo(TL("LogInfo.LINOStartedWithThisParams", "Recolino gestartet mit den Parametern:") +
            " " + arguments);
}

void StartupSession::EndProcess() {
    if (ended_)
        return;
    ended_ = true;
    languages_ = {};
    settings_.RawRecSearchPaths.clear();
    LogInfo(TL("LogInfo.LINOExit", "Recolino beendet."));
    SetProgramLog(nullptr);
    log_.reset();
}

}  // namespace recolino
