#include "app/guide_factory.h"

#include "core/dvr.h"
#include "epg/nxtvepg.h"
#include "epg/tvmovie.h"
#include "shell/log.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr const char* kOwnGuideFile = "data/EPG.mdb";

}  // namespace

std::unique_ptr<GuideSteps> RecorderGuideFactory::MakeGuide(TDVR& owner, GuideSource source) {
    if (programs_ != nullptr && source == GuideSource::NxTvEpg)
        return std::make_unique<TNxTvEpg>(&owner, owner.Settings.NxTvExeFile, kOwnGuideFile,
                                          services_, *programs_);
    if (programs_ != nullptr && source == GuideSource::TvMovie)
        return std::make_unique<TTvMovie>(&owner, owner.Settings.TvMovieDirectMode,
                                          owner.Settings.TVMovieDB, kOwnGuideFile, services_,
                                          *programs_);
    LogError(TL("Dvr.Error.EpgSourceMissing",
                "Diese EPG-Quelle ist nicht verfügbar - EPG wurde deaktiviert"));
    return nullptr;
}

}  // namespace recolino
