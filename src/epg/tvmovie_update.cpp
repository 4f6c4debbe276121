#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "control/keystrokes.h"
#include "control/process.h"
#include "control/process_window.h"
#include "epg/db_connection.h"
#include "epg/nxtvepg_insert.h"
#include "epg/sql_literals.h"
#include "epg/tvmovie.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

// The update of the TV Movie guide: ClickFinder's own update program, then (copy mode) the
// new rows into the own guide table.

namespace recolino {

namespace {

namespace fs = std::filesystem;

constexpr int kWatchIntervalMs = 500;
constexpr double kQuietLimit = 90 * kOneSecond;  ///< the database unchanged this long: done

/// The first "wine" in the folders of PATH; empty when there is none.
std::string FindWine() {
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Split(path != nullptr ? path : "", ':')) {
        const fs::path candidate = fs::path(folder.empty() ? "." : folder) / "wine";
        std::error_code error;
        if (fs::is_regular_file(candidate, error))
            return candidate.string();
    }
    return "";
}

/// The file's time as a number; 0 when it is missing.
long long FileAge(const std::string& file) {
    std::error_code error;
    const auto time = fs::last_write_time(file, error);
    return error ? 0 : static_cast<long long>(time.time_since_epoch().count());
}

}  // namespace

bool TTvMovie::DoUpdate() {
    if (!IsPassiveUpdate() && !RunUpdater())
        return false;
    if (directMode_)
        RefreshCopy();  // the check after the update sees what the updater brought
    else if (!IsUpdateCancelled())
        CopyNewRows();
    return !IsUpdateCancelled();
}

bool TTvMovie::RunUpdater() {
    const std::string folder = ExtractFileDir(tvMovieDbFile_);
    const std::string tvUpdate = folder + "/tvupdate.exe";
    const std::string tvGhost = folder + "/tvghost.exe";
    const bool useTvUpdate = FileExists(tvUpdate);
    if (!useTvUpdate && !FileExists(tvGhost)) {
        LogError(TL("LogInfo.Error.TvMovieExeNotFound",
                    "TvMovie Update: Kein Update-Programm gefunden breche ab..."));
        return false;
    }
    const std::string wine = FindWine();
    if (wine.empty()) {
        LogError(TL("LogInfo.Error.TvMovieWineNotFound",
                    "TvMovie Update: wine nicht gefunden, breche ab..."));
        return false;
    }
    std::error_code ignored;
    fs::remove(folder + "/updatesogehts.html", ignored);
    try {
        TProcess updater(programs_.Processes(), wine, "",
                         "\"" + (useTvUpdate ? tvUpdate : tvGhost) + "\"", folder);
        if (!useTvUpdate) {
            KeyAction(programs_.keyboard, "hold", "control", false);
            KeyAction(programs_.keyboard, "press", "u", false);
            KeyAction(programs_.keyboard, "release", "control", false);
        }
        WatchUpdater(updater);
    } catch (const std::exception& error) {
        LogError(error.what());
    }
    return true;
}

void TTvMovie::WatchUpdater(TProcess& updater) {
    platform::Clock& clock = programs_.clock;
    TDateTime lastChange = clock.Now();
    long long lastAge = 0;
    while (updater.IsRunning() && !IsUpdateCancelled() && clock.Now() - lastChange < kQuietLimit) {
        clock.Wait(kWatchIntervalMs);
        const long long age = FileAge(tvMovieDbFile_);
        if (age != lastAge)
            lastChange = clock.Now();
        lastAge = age;
        const platform::WindowId front = programs_.windows.ForegroundWindow();
        if (front != updater.MainWindow() &&
            ToLower(GetWindowTitle(programs_.windows, front)).find("datum") != std::string::npos)
            KeyAction(programs_.keyboard, "press", "enter", false);
    }
}

/// In the order of their start, so that the last appended row is the latest: the next update
/// goes on from there and copies no row twice.
void TTvMovie::CopyNewRows() {
    if (!RefreshCopy())
        return;
    DbConnection tvMovie(cache_.File(), DbAccess::ReadOnly);
    DbQuery rows =
        tvMovie.Query(std::string(kTvDatenSelectLine) + "\nFROM tvdaten\nWHERE (Datum+Uhrzeit > " +
                      SqlDateTime(GetLastEntryTime()) + ")\nORDER BY Datum, Uhrzeit");
    while (!IsUpdateCancelled() && rows.Next()) {
        const TDateTime start = rows.Field("Datum").AsFloat() + rows.Field("Uhrzeit").AsFloat();
        ExecuteSql(TvProgramInsert(rows.Field("SenderKennung").AsText(), start,
                                   DurationMinutes(rows.Field("Dauer").AsText()),
                                   rows.Field("Sendung").AsText(),
                                   rows.Field("Beschreibung").AsText()));
    }
}

}  // namespace recolino
