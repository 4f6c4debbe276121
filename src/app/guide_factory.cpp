#include "app/guide_factory.h"

#include "core/dvr.h"
#include "epg/nxtvepg.h"
#include "epg/tvmovie.h"
#include "epg/xmltv_epg.h"
#include "platform/linux/freed_memory.h"
#include "platform/linux/thread_priority.h"
#include "shell/log.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr const char* kOwnGuideFile = "data/EPG.mdb";

}  // namespace

RecorderGuideFactory::RecorderGuideFactory(EpgServices services,
                                           const GuideProgramServices* programs)
    : services_(services), programs_(programs) {
    services_.lowerWorkerPriority = &platform::LowerCurrentThreadPriority;
    services_.returnFreedMemory = &platform::ReturnFreedMemory;
}

std::unique_ptr<GuideSteps> RecorderGuideFactory::MakeGuide(TDVR& owner, GuideSource source) {
    if (programs_ != nullptr && source == GuideSource::NxTvEpg)
        return std::make_unique<TNxTvEpg>(&owner, owner.Settings.NxTvExeFile, kOwnGuideFile,
                                          services_, *programs_);
    if (programs_ != nullptr && source == GuideSource::TvMovie)
        return std::make_unique<TTvMovie>(&owner, owner.Settings.TvMovieDirectMode,
                                          owner.Settings.TVMovieDB, kOwnGuideFile, services_,
                                          *programs_);
    if (programs_ != nullptr && source == GuideSource::XmlTv)
        return std::make_unique<TXmlTvEpg>(&owner, owner.Settings.XmlTvFile,
                                           owner.Settings.XmlTvGrabber, kOwnGuideFile, services_,
                                           programs_->Processes());
    LogError(TL("Dvr.Error.EpgSourceMissing",
                "Diese EPG-Quelle ist nicht verfügbar - EPG wurde deaktiviert"));
    return nullptr;
}

}  // namespace recolino
