#include "epg/xmltv_epg.h"

#include <filesystem>
#include <stdexcept>

#include "control/process_helpers.h"
#include "core/dvr.h"
#include "epg/xmltv_file_stream.h"
#include "epg/xmltv_grabber.h"
#include "epg/xmltv_reader.h"
#include "epg/xmltv_rows.h"
#include "shell/languages.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

/// The grabber stops this long before the update job ends, leaving time for the import.
constexpr int kImportReserveSeconds = 120;

}  // namespace

std::string GuideTextLanguage() {
    const std::string file = ReplaceAll(LanguageFile(), "\\", "/");
    const std::string name = ToLower(std::filesystem::path(file).stem().string());
    if (name.empty() || name == "german" || name == "deutsch")
        return "de";
    if (name == "english")
        return "en";
    const std::string user = ToLower(UserLanguageFromEnvironment().substr(0, 2));
    return user.empty() ? "de" : user;
}

TXmlTvEpg::TXmlTvEpg(TDVR* owner, std::string xmlTvFile, std::string grabber,
                     const std::string& dbFile, EpgServices services,
                     ProcessServices grabberProcesses)
    : TEPG(owner, true, dbFile, services),
      xmlTvFile_(std::move(xmlTvFile)),
      grabber_(std::move(grabber)),
      language_(GuideTextLanguage()),
      grabberProcesses_(grabberProcesses) {}

TXmlTvEpg::~TXmlTvEpg() {
    StopWorker();
}

bool TXmlTvEpg::StartUpdate() {
    if (!IsUpdating() && Owner() != nullptr) {
        xmlTvFile_ = Owner()->Settings.XmlTvFile;
        grabber_ = Owner()->Settings.XmlTvGrabber;
        namesByGuideId_ = Owner()->Channels.ChannelNamesByGuideId();
    }
    return TEPG::StartUpdate();
}

/// How reading one file went.
struct TXmlTvEpg::Import {
    bool complete = false;
    std::string error;  ///< why it stopped early: place and reason; empty when cancelled
};

bool TXmlTvEpg::DoUpdate() {
    const std::string file = ResolvePath(xmlTvFile_);
    if (!IsPassiveUpdate() && !Trim(grabber_).empty() && SecondsLeft() > kImportReserveSeconds &&
        UpdateFromGrabber(file))
        return true;
    if (IsUpdateCancelled())
        return false;
    const Import outcome = ImportFile(file);
    if (!outcome.complete) {
        if (!outcome.error.empty())
            LogError(FormatText(TL("XmlTv.Error.Unreadable", "%s - Import abgebrochen"),
                                {outcome.error}));
        return false;
    }
    CommitImport();
    return true;
}

bool TXmlTvEpg::UpdateFromGrabber(const std::string& file) {
    GrabberRun run;
    try {
        run = RunXmlTvGrabber(grabberProcesses_, grabber_, file, [this] {
            return !IsUpdateCancelled() && SecondsLeft() > kImportReserveSeconds;
        });
    } catch (const std::runtime_error& error) {
        LogError(FormatText(TL("XmlTv.Error.GrabberFailed", "XMLTV-Grabber: %s"), {error.what()}));
        return false;
    }
    std::string why;
    if (run.outcome == GrabberOutcome::Cut)
        why = TL("XmlTv.Error.GrabberCut",
                 "XMLTV-Grabber wurde vor seinem Ende beendet - die bisherige XMLTV-Datei bleibt");
    else if (run.outcome == GrabberOutcome::NoOutput)
        why = TL("XmlTv.Error.GrabberNoOutput",
                 "XMLTV-Grabber hat nichts ausgegeben - die bisherige XMLTV-Datei bleibt");
    else if (run.outcome == GrabberOutcome::Failed)
        why = FormatText(TL("XmlTv.Error.GrabberEnded",
                            "XMLTV-Grabber endete mit %s - die bisherige XMLTV-Datei bleibt"),
                         {DescribeProcessEnd(run.end)});
    else if (const Import outcome = ImportFile(run.output); outcome.complete) {
        try {
            AcceptGrabberOutput(run, file);
        } catch (const std::runtime_error& error) {
            LogError(error.what());  // the guide has the output all the same
        }
        CommitImport();
        return true;
    } else {
        DiscardImport();
        DropGrabberOutput(run);
        if (outcome.error.empty())
            return false;  // cancelled
        why = FormatText(TL("XmlTv.Error.GrabberOutputUnreadable",
                            "XMLTV-Grabber-Ausgabe unbrauchbar (%s) - die bisherige XMLTV-Datei "
                            "bleibt"),
                         {outcome.error});
    }
    if (!run.errorTail.empty())
        why += FormatText(TL("XmlTv.Msg.GrabberErrorOutput", "; Grabber meldete: %s"),
                          {run.errorTail});
    LogError(why);
    return false;
}

std::int64_t TXmlTvEpg::LastStoredRow() {
    std::int64_t last = 0;
    ForEachRow("SELECT MAX(rowid) AS LastRow FROM TvProgram",
               [&last](const DbQuery& row) { last = row.Field("LastRow").AsInteger(); });
    return last;
}

TXmlTvEpg::Import TXmlTvEpg::ImportFile(const std::string& file) {
    XmlTvFileStream stream(file);
    Import outcome;
    if (!stream.IsOpen()) {
        outcome.error =
            FormatText(TL("XmlTv.Error.FileNotFound", "XMLTV-Datei nicht gefunden: %s"), {file});
        return outcome;
    }
    XmlTvRows rows(Now(), LastStoredRow(), [this](const std::string& sql) { ExecuteSql(sql); });
    XmlTvReader reader(language_, [this, &rows](XmlTvProgramme&& programme) {
        // A playlist's guide id names the channel as the channel table knows it.
        const auto named = namesByGuideId_.find(programme.channelId);
        if (named != namesByGuideId_.end())
            programme.channel = named->second;
        rows.Add(std::move(programme));
    });
    outcome.complete = reader.Read(stream.In(), [this] { return IsUpdateCancelled(); });
    if (const std::string unpacking = stream.CompressionError(); !unpacking.empty()) {
        outcome.complete = false;
        outcome.error = file + ": " + unpacking;
    } else if (const std::optional<XmlTvError>& error = reader.Error()) {
        outcome.error =
            FormatText(TL("XmlTv.Error.Place", "XMLTV-Datei %s, Zeile %s, Spalte %s: %s"),
                       {file, IntToStr(error->line), IntToStr(error->column), error->reason});
    }
    if (!outcome.complete)
        return outcome;
    rows.Finish();
    XmlTvSkips skips = reader.Skips();
    skips.farAhead = rows.FarAhead();
    if (skips.Total() > 0)
        LogError(
            FormatText(TL("XmlTv.Error.Skipped", "XMLTV-Datei %s: %s Sendungen übergangen (%s)"),
                       {file, IntToStr(skips.Total()), DescribeSkips(skips)}));
    LogInfo(FormatText(TL("XmlTv.Msg.Imported", "XMLTV: %s Sendungen übernommen"),
                       {IntToStr(rows.Appended())}));
    return outcome;
}

}  // namespace recolino
