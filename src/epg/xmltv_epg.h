#pragma once

#include <string>
#include <unordered_map>

#include "control/process_services.h"
#include "epg/epg.h"

namespace recolino {

/// The guide fed by an XMLTV file: each update runs the optional grabber command (unless the
/// update is passive), then appends the file's broadcasts newer than the last stored one to the
/// guide table.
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
    void RunGrabber();
    bool Import();
    /// The start of the last stored broadcast of each channel.
    std::unordered_map<std::string, TDateTime> LastStartByChannel();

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
