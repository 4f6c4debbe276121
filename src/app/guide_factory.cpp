#include "app/guide_factory.h"

#include "shell/log.h"
#include "shell/translator.h"

namespace recolino {

std::unique_ptr<GuideSteps> RecorderGuideFactory::MakeGuide(TDVR&, GuideSource) {
    // No guide source is part of this build yet; each one is made here, on "data\EPG.mdb".
    LogError(TL("Dvr.Error.EpgSourceMissing",
                "Diese EPG-Quelle ist nicht verfügbar - EPG wurde deaktiviert"));
    return nullptr;
}

}  // namespace recolino
