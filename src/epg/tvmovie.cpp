#include "epg/tvmovie.h"

#include "epg/sql_literals.h"
#include "epg/tvmovie_text.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

/// The file the guide's own statements go to: the copy in direct mode, else the own file.
std::string GuideFile(bool directMode, const std::string& ownDbFile) {
    if (!directMode)
        return ownDbFile;
    const std::string cache = TvMovieCacheFile(ownDbFile);
    TvMovieCache::EnsureExists(cache);
    return cache;
}

}  // namespace

std::string TvMovieCacheFile(const std::string& ownDbFile) {
    return ExtractFileDir(ResolvePath(ownDbFile)) + "/TvMovieCache.db";
}

TTvMovie::TTvMovie(TDVR* owner, bool directMode, const std::string& tvMovieDbFile,
                   const std::string& ownDbFile, EpgServices services,
                   GuideProgramServices programs)
    : TEPG(owner, !directMode, GuideFile(directMode, ownDbFile), services),
      directMode_(directMode),
      tvMovieDbFile_(ResolvePath(tvMovieDbFile)),
      ownDbFile_(ResolvePath(ownDbFile)),
      programs_(programs),
      cache_(tvMovieDbFile_, TvMovieCacheFile(ownDbFile), programs.children) {
    if (directMode_)
        RequestIdleWork();
    else
        TvMovieCache::EnsureExists(cache_.File());
}

TTvMovie::~TTvMovie() {
    StopWorker();
}

void TTvMovie::CompactDatabase() {
    if (!directMode_)
        TEPG::CompactDatabase();
}

void TTvMovie::ExpireOldEntries() {
    if (!directMode_)
        TEPG::ExpireOldEntries();
}

void TTvMovie::GetTCLByChannel(TTelecastList& list, const std::string& channel, TDateTime day) {
    if (!directMode_) {
        TEPG::GetTCLByChannel(list, channel, day);
        return;
    }
    std::vector<std::string> lines{
        kTvDatenSelectLine, "FROM tvdaten",
        "WHERE SenderKennung='" + SqlEscape(channel) + "' AND Datum=" + SqlDate(day),
        "ORDER BY Uhrzeit"};
    FillTelecastList(list, lines);
    if (list.Count() > 0)
        return;
    lines[2] =
        "WHERE SenderKennung LIKE " + ChannelLikePattern(channel) + " AND Datum=" + SqlDate(day);
    FillTelecastList(list, lines);
}

void TTvMovie::FillTelecastList(TTelecastList& list, const std::vector<std::string>& lines,
                                SqlOrigin origin) {
    if (!directMode_) {
        TEPG::FillTelecastList(list, lines, origin);
        return;
    }
    list.Clear();
    if (lines.empty())
        return;
    std::string sql;
    for (const std::string& line : lines)
        sql += line + "\n";
    ForEachRow(
        sql, [this, &list](const DbQuery& row) { AppendTelecast(list, row); }, origin);
}

void TTvMovie::IdleWork() {
    if (directMode_)
        RefreshCopy();
}

bool TTvMovie::RefreshCopy() {
    try {
        if (cache_.Refresh(&Terminating()) && directMode_)
            SetDatabaseFile(cache_.File());  // lets go of the old copy
        return true;
    } catch (const std::exception& error) {
        LogError(error.what());
        return false;
    }
}

void TTvMovie::AppendTelecast(TTelecastList& list, const DbQuery& row) {
    TTelecast& telecast = list.AddTelecast();
    telecast.Description =
        ReplaceAll(DecodeHtmlEntities(row.Field("Beschreibung").AsText()), "<br>", "\r\n");
    telecast.ShortDescription = DecodeHtmlEntities(row.Field("KurzBeschreibung").AsText());
    telecast.StartsAt = row.Field("Datum").AsFloat() + row.Field("Uhrzeit").AsFloat();
    telecast.EndsAt = BroadcastEnd(telecast.StartsAt, DurationMinutes(row.Field("Dauer").AsText()));
    telecast.Title = DecodeHtmlEntities(row.Field("Sendung").AsText());
    telecast.ChannelName = row.Field("SenderKennung").AsText();
}

}  // namespace recolino
