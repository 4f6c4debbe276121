#include "epg/nxtvepg.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "control/process.h"
#include "control/process_window.h"
#include "epg/bounded_line_reader.h"
#include "epg/nxtvepg_dump.h"
#include "epg/nxtvepg_insert.h"
#include "platform/ui_dispatcher.h"
#include "shell/dvr_dialog.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr const char* kChannelWorkFile = "data/Channels.txt";
constexpr const char* kProgrammeWorkFile = "data/TvProgram.txt";
constexpr int kChannelDumpTimeoutMs = 10000;
constexpr int kProgrammeDumpTimeoutMs = 60000;
constexpr int kCollectingReserveSeconds = 120;  ///< left for the dumps and the import
constexpr int kCollectingCheckMs = 1000;
constexpr int kMissingProgramDialogSeconds = 20;
/// Longer dump lines are refused: a real one holds a description of a few kilobytes.
constexpr std::size_t kMaxDumpLineBytes = 256 * 1024;

std::filesystem::file_time_type FileTimeOf(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::last_write_time(file, ignored);
}

void DeleteFile(const std::string& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

/// Deletes the work files however the import that reads them ends.
class WorkFilesRemoval {
  public:
    WorkFilesRemoval(std::string channels, std::string programmes)
        : channels_(std::move(channels)), programmes_(std::move(programmes)) {}
    ~WorkFilesRemoval() {
        DeleteFile(channels_);
        DeleteFile(programmes_);
    }
    WorkFilesRemoval(const WorkFilesRemoval&) = delete;
    WorkFilesRemoval& operator=(const WorkFilesRemoval&) = delete;

  private:
    std::string channels_;
    std::string programmes_;
};

/// Hands each line of a work file to onLine; a line beyond the limit is logged and passed
/// over. Stops early, false, when onLine says so.
template <class OnLine>
bool ForEachDumpLine(const std::string& file, const char* shownName, OnLine onLine) {
    std::ifstream in(file, std::ios::binary);
    BoundedLineReader lines(in, kMaxDumpLineBytes);
    std::string line;
    for (;;) {
        const BoundedLineReader::Result result = lines.Next(line);
        if (result == BoundedLineReader::Result::End)
            return true;
        if (result == BoundedLineReader::Result::TooLong)
            LogError(FormatText(
                TL("Dvr.Error.NxTvLineTooLong", "%s, Zeile %s: länger als %s Bytes - übergangen"),
                {shownName, IntToStr(lines.LineNumber()),
                 IntToStr(static_cast<long long>(kMaxDumpLineBytes))}));
        else if (!onLine(line, lines.LineNumber()))
            return false;
    }
}

}  // namespace

TNxTvEpg::TNxTvEpg(TDVR* owner, const std::string& nxTvExeFile, const std::string& file,
                   EpgServices services, GuideProgramServices programs)
    : TEPG(owner, true, file, services),
      nxTvExeFile_(ResolvePath(nxTvExeFile)),
      ui_(services.ui),
      programs_(programs) {}

TNxTvEpg::~TNxTvEpg() {
    StopWorker();
}

bool TNxTvEpg::DoUpdate() {
    if (IsUpdateCancelled())
        return false;
    if (!FileExists(nxTvExeFile_)) {
        ReportMissingProgram();
        return false;
    }
    if (!IsPassiveUpdate())
        Collect();
    if (IsUpdateCancelled())
        return false;
    const std::string provider = NewestProvider();
    if (provider.empty()) {
        LogError(TL("Dvr.Error.NoNxTvEpgFileFound",
                    "Keine gültige NxTvEpg Provider-Datei gefunden - Update abgebrochen "));
        return false;
    }
    const std::string channelFile = ResolvePath(kChannelWorkFile);
    const std::string programmeFile = ResolvePath(kProgrammeWorkFile);
    ForceDirectories(ExtractFileDir(channelFile));
    if (!RunDump("-dump ai -prov " + provider, channelFile, kChannelDumpTimeoutMs) ||
        !RunDump("-dump pi -prov " + provider, programmeFile, kProgrammeDumpTimeoutMs))
        return false;
    if (IsUpdateCancelled())
        return false;
    const WorkFilesRemoval removal(channelFile, programmeFile);
    const NxChannelMap channels = ReadChannelMap();
    if (IsUpdateCancelled())
        return false;
    if (!ImportProgrammes(channels, GetLastEntryTime()))
        return false;
    CommitImport();
    return !IsUpdateCancelled();
}

void TNxTvEpg::ReportMissingProgram() {
    const std::string text = TL("Dvr.Error.NxTvExeNotFound", "Nxtvepg.exe nicht gefunden !");
    // The dialog closes itself; the update goes on ending meanwhile.
    ui_.Post([text] { DvrError(text, kMissingProgramDialogSeconds); });
    LogError(text);
}

void TNxTvEpg::Collect() {
    if (SecondsLeft() <= kCollectingReserveSeconds)
        return;
    try {
        TProcess collector(programs_.Processes(), nxTvExeFile_, "", "");
        while (collector.IsRunning() && !IsUpdateCancelled() &&
               SecondsLeft() > kCollectingReserveSeconds)
            programs_.clock.Wait(kCollectingCheckMs);
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

std::string TNxTvEpg::NewestProvider() const {
    const std::string folder = ExtractFileDir(nxTvExeFile_);
    std::string newest;
    std::filesystem::file_time_type newestTime{};
    for (const std::string& name : ListFiles(folder, "*.epg")) {
        const auto time = FileTimeOf(std::filesystem::path(folder) / name);
        if (newest.empty() || time > newestTime) {
            newest = name;
            newestTime = time;
        }
    }
    return newest.size() > 4 ? newest.substr(4, 4) : std::string();
}

bool TNxTvEpg::RunDump(const std::string& parameters, const std::string& workFile, int timeoutMs) {
    if (IsUpdateCancelled())
        return false;
    try {
        // A dump only prints to its output file: no window comes to wait for or to close.
        TProcess dump(programs_.Processes(), nxTvExeFile_, workFile, parameters, {},
                      ProgramWindow::None);
        const bool ended = WaitUntil(programs_.clock, timeoutMs,
                                     [&] { return !dump.IsRunning() || IsUpdateCancelled(); });
        if (ended && !dump.IsRunning())
            return true;
        if (!ended)
            LogError("Timeout during update of " + workFile);
    } catch (const std::exception& error) {
        LogError(error.what());
    }
    return false;  // the dump's process object is gone, which ended the program
}

NxChannelMap TNxTvEpg::ReadChannelMap() const {
    NxChannelMap channels;
    ForEachDumpLine(ResolvePath(kChannelWorkFile), kChannelWorkFile,
                    [&channels](const std::string& line, long) {
                        channels.AddLine(line);
                        return true;
                    });
    return channels;
}

bool TNxTvEpg::ImportProgrammes(const NxChannelMap& channels, TDateTime last) {
    return ForEachDumpLine(
        ResolvePath(kProgrammeWorkFile), kProgrammeWorkFile,
        [&](const std::string& line, long lineNumber) {
            if (IsUpdateCancelled())
                return false;
            if (line.empty())
                return true;
            NxDumpBroadcast broadcast;
            try {
                broadcast = ParseProgrammeLine(line);
            } catch (const NxDumpError& error) {
                throw NxDumpError(FormatText(
                    "%s, line %s: %s", {kProgrammeWorkFile, IntToStr(lineNumber), error.what()}));
            }
            if (IsLaterToTheSecond(broadcast.start, last))
                ExecuteSql(TvProgramInsert(channels.NameOf(broadcast.networkKey), broadcast.start,
                                           broadcast.minutes, broadcast.title,
                                           broadcast.description));
            return true;
        });
}

}  // namespace recolino
