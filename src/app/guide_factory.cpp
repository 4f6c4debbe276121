#include "app/guide_factory.h"

#include "core/dvr.h"
#include "epg/xmltv_epg.h"
#include "shell/log.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr const char* kGuideFile = "data\\EPG.mdb";

}  // namespace

std::unique_ptr<GuideSteps> RecorderGuideFactory::MakeGuide(TDVR& owner, GuideSource source) {
    if (source == GuideSource::XmlTv)
        return std::make_unique<TXmlTvEpg>(&owner, owner.Settings.XmlTvFile,
                                           owner.Settings.XmlTvGrabber, kGuideFile, services_,
                                           workerProcesses_);
    LogError(TL("Dvr.Error.EpgSourceMissing",
                "Diese EPG-Quelle ist nicht verfügbar - EPG wurde deaktiviert"));
    return nullptr;
}

}  // namespace recolino
