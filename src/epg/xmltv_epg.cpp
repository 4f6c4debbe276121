#include "epg/xmltv_epg.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/dvr.h"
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

bool TXmlTvEpg::DoUpdate() {
    if (!IsPassiveUpdate() && !Trim(grabber_).empty() && SecondsLeft() > kImportReserveSeconds)
        RunGrabber();
    if (IsUpdateCancelled())
        return false;
    return Import() && !IsUpdateCancelled();
}

void TXmlTvEpg::RunGrabber() {
    try {
        const GrabberOutcome outcome = RunXmlTvGrabber(
            grabberProcesses_, grabber_, ResolvePath(xmlTvFile_),
            [this] { return !IsUpdateCancelled() && SecondsLeft() > kImportReserveSeconds; });
        if (outcome == GrabberOutcome::Cut)
            LogError(TL("XmlTv.Error.GrabberCut",
                        "XMLTV-Grabber wurde vor seinem Ende beendet - die bisherige "
                        "XMLTV-Datei bleibt"));
        else if (outcome == GrabberOutcome::NoOutput)
            LogError(TL("XmlTv.Error.GrabberNoOutput",
                        "XMLTV-Grabber hat nichts ausgegeben - die bisherige XMLTV-Datei bleibt"));
    } catch (const std::runtime_error& error) {
        LogError(FormatText(TL("XmlTv.Error.GrabberFailed", "XMLTV-Grabber: %s"), {error.what()}));
    }
}

XmlTvRows::LastStarts TXmlTvEpg::LastStartByChannel() {
    XmlTvRows::LastStarts starts;
    ForEachRow(
        "SELECT ChannelName,MAX(StartDate+StartTime) AS LastStart FROM TvProgram "
        "GROUP BY ChannelName",
        [&starts](const DbQuery& row) {
            starts[row.Field("ChannelName").AsText()] = row.Field("LastStart").AsFloat();
        });
    return starts;
}

bool TXmlTvEpg::Import() {
    const std::string file = ResolvePath(xmlTvFile_);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogError(
            FormatText(TL("XmlTv.Error.FileNotFound", "XMLTV-Datei nicht gefunden: %s"), {file}));
        return false;
    }
    XmlTvRows rows(GetLastEntryTime(), LastStartByChannel(),
                   [this](const std::string& sql) { ExecuteSql(sql); });
    XmlTvReader reader(language_, [this, &rows](XmlTvProgramme&& programme) {
        const auto named = namesByGuideId_.find(programme.channelId);
        if (named != namesByGuideId_.end())
            programme.channel = named->second;
        rows.Add(std::move(programme));
    });
    const bool complete = reader.Read(in, [this] { return IsUpdateCancelled(); });
    if (!IsUpdateCancelled())
        rows.Finish();
    if (const std::optional<XmlTvError>& error = reader.Error())
        LogError(FormatText(TL("XmlTv.Error.Unreadable",
                               "XMLTV-Datei %s, Zeile %s, Spalte %s: %s - Import abgebrochen"),
                            {file, IntToStr(error->line), IntToStr(error->column), error->reason}));
    if (reader.Skipped() > 0)
        LogError(FormatText(TL("XmlTv.Error.Skipped",
                               "XMLTV-Datei %s: %s Sendungen ohne gültige Startzeit oder Titel "
                               "übergangen"),
                            {file, IntToStr(reader.Skipped())}));
    LogInfo(FormatText(TL("XmlTv.Msg.Imported", "XMLTV: %s Sendungen übernommen"),
                       {IntToStr(rows.Appended())}));
    return complete;
}

}  // namespace recolino
