#pragma once

#include <string>

#include "platform/mixer_api.h"

namespace recolino::platform {

/// The line-in mute through the ALSA simple mixer of a card ("default" unless given): the
/// playback switch of the element "Line", or of "Aux" when there is no "Line". Muted means the
/// switch is off.
class AlsaMixerApi : public MixerApi {
  public:
    explicit AlsaMixerApi(std::string card = "default") : card_(std::move(card)) {}

    bool SetLineMuteValue(bool muted) override;
    bool GetLineMuteValue() override;

  private:
    std::string card_;
};

}  // namespace recolino::platform
