#pragma once

#include <memory>
#include <string>

#include "epg/epg.h"
#include "epg/guide_program_services.h"

namespace recolino {

class TProcess;
class NxChannelMap;

/// The guide fed by the teletext guide collector nxtvepg: an update lets it collect while the
/// update job allows, has it dump its channels and broadcasts as tab-separated work files and
/// appends every broadcast newer than the last stored one to the guide table.
class TNxTvEpg : public TEPG {
  public:
    /// nxTvExeFile: the collector program; file: the own guide file, created when missing.
    TNxTvEpg(TDVR* owner, const std::string& nxTvExeFile, const std::string& file,
             EpgServices services, GuideProgramServices programs);
    ~TNxTvEpg() override;

    const std::string& NxTvExeFile() const { return nxTvExeFile_; }

  protected:
    bool DoUpdate() override;

  private:
    void ReportMissingProgram();
    /// Lets the collector run until the update job has two minutes left (or is cancelled).
    void Collect();
    /// Four characters from the fifth of the newest provider file's name; empty when none.
    std::string NewestProvider() const;
    /// Runs one dump into the work file; false (logged) when it did not end in time or the
    /// update was cancelled meanwhile.
    bool RunDump(const std::string& parameters, const std::string& workFile, int timeoutMs);
    NxChannelMap ReadChannelMap() const;
    /// Appends the broadcasts after last; false when cancelled. A line that cannot be read ends
    /// the import with an error naming its line number, and the run keeps none of its rows.
    bool ImportProgrammes(const NxChannelMap& channels, TDateTime last);

    std::string nxTvExeFile_;
    platform::UiDispatcher& ui_;
    GuideProgramServices programs_;
};

}  // namespace recolino
