#pragma once

#include <string>
#include <vector>

#include "epg/epg.h"
#include "epg/guide_program_services.h"
#include "epg/tvmovie_cache.h"

namespace recolino {

/// The guide fed by TV Movie ClickFinder's table tvdaten, read through a copy of it (see
/// TvMovieCache). Direct mode answers every question from that copy; copy mode keeps the own
/// guide table and appends the new tvdaten rows to it after each update. An update runs TV
/// Movie's own update program (a Windows program, started through wine).
///
/// Reading the Access file can take minutes (or never end on a damaged file), so only the
/// worker makes the copy: in direct mode as soon as the guide is made, after every update and
/// whenever the file changed meanwhile; copy mode at each update. Until then questions are
/// answered from the old copy, or find nothing.
class TTvMovie : public TEPG {
  public:
    /// Reads no Access file. Throws EOdbcInitError when the guide's own file cannot be set up.
    TTvMovie(TDVR* owner, bool directMode, const std::string& tvMovieDbFile,
             const std::string& ownDbFile, EpgServices services, GuideProgramServices programs);
    ~TTvMovie() override;

    bool DirectMode() const { return directMode_; }
    const std::string& TvMovieDbFile() const { return tvMovieDbFile_; }
    const std::string& OwnDbFile() const { return ownDbFile_; }

    void CompactDatabase() override;
    void GetTCLByChannel(TTelecastList& list, const std::string& channel, TDateTime day) override;
    void FillTelecastList(TTelecastList& list, const std::vector<std::string>& lines,
                          SqlOrigin origin = SqlOrigin::Program) override;
    void ExpireOldEntries() override;

    // Filter queries (tvmovie_filters.cpp): in direct mode they run on tvdaten with its own
    // columns, and only SQL filters written for tvdaten are accepted.
    void GetQueryHead(std::vector<std::string>& lines) override;
    std::string GetQueryTail() override;
    /// Direct mode reads tvdaten's rows its own way: each filter runs on its own there.
    void GetTCLByFilters(const std::vector<const TDvrFilter*>& filters,
                         const std::vector<TTelecastList*>& lists) override;
    bool IsSqlFilterSupported(const TDvrFilter& filter) override;
    TFilterKind SqlFilterKind() const override;

  protected:
    bool DoUpdate() override;
    /// Direct mode: the copy follows the Access file.
    void IdleWork() override;
    const SearchColumns& PhraseColumns() const override;

  private:
    /// Makes the copy anew when the Access file changed (worker only); failures are logged.
    /// False when the copy could not be made.
    bool RefreshCopy();
    void AppendTelecast(TTelecastList& list, const DbQuery& row);
    /// Runs the update program and watches it; false when there is none (logged).
    bool RunUpdater();
    /// Watches the running updater until it ends, stops writing for 90 s or the run is
    /// cancelled; answers its "Datum" questions with Enter.
    void WatchUpdater(class TProcess& updater);
    /// Copy mode: appends the tvdaten rows after the last stored entry to the guide table.
    void CopyNewRows();

    bool directMode_;
    std::string tvMovieDbFile_;
    std::string ownDbFile_;
    GuideProgramServices programs_;
    TvMovieCache cache_;
};

/// The columns a TV Movie guide reads from tvdaten.
inline constexpr const char* kTvDatenSelectLine =
    "SELECT Datum, SenderKennung, Uhrzeit, Sendung, KurzBeschreibung, Dauer, Originaltitel, "
    "Regie, Darsteller, Beschreibung";

/// The cache file of a TV Movie file, beside the own guide file.
std::string TvMovieCacheFile(const std::string& ownDbFile);

}  // namespace recolino
