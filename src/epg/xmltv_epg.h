#pragma once

#include <cstdint>
#include <string>

#include "control/process_services.h"
#include "epg/epg.h"

namespace recolino {

/// The guide fed by an XMLTV file: each update runs the optional grabber command (unless the
/// update is passive), then takes the file's broadcasts into the guide table (XmlTvRows says
/// how). A grabber's output becomes the file only once it has been read whole; until then the
/// last good file stays, and is imported when the output is not.
class TXmlTvEpg : public TEPG {
  public:
    /// xmlTvFile is resolved against the program folder; grabber may be empty. The grabber's
    /// process services are used on the worker thread, so their clock must block it while
    /// waiting. The owner's XmlTvFile and XmlTvGrabber replace both at each StartUpdate.
    TXmlTvEpg(TDVR* owner, std::string xmlTvFile, std::string grabber, const std::string& dbFile,
              EpgServices services, ProcessServices grabberProcesses);
    ~TXmlTvEpg() override;

    bool StartUpdate() override;

  protected:
    bool DoUpdate() override;

  private:
    struct Import;

    /// Runs the grabber and imports its output; true when that output is now the guide file
    /// and its import is committed.
    bool UpdateFromGrabber(const std::string& file);
    /// Reads the file into the guide table (in the run's transaction). Logs what a complete
    /// read took and left out; the caller logs why one stopped.
    Import ImportFile(const std::string& file);
    std::int64_t LastStoredRow();

    std::string xmlTvFile_;
    std::string grabber_;
    std::string language_;  ///< titles and descriptions in this language when offered
    ProcessServices grabberProcesses_;
    /// The recorder's channel names by guide id (from playlists): a programme of such a
    /// channel id is stored under that name, so filters and jobs find the channel number.
    std::unordered_map<std::string, std::string> namesByGuideId_;
};

/// The language code ("de", "en") of the translation in use, for guide texts given in several
/// languages: the built-in German texts, English.lng, else the user's environment.
std::string GuideTextLanguage();

}  // namespace recolino
