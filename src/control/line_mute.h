#pragma once

#include "platform/mixer_api.h"

namespace recolino {

/// Mutes the sound card's line input for a recording and unmutes it afterwards.
class LineMute {
  public:
    explicit LineMute(platform::MixerApi& mixer) : mixer_(mixer) {}

    bool GetLineMuteValue() { return mixer_.GetLineMuteValue(); }
    /// On failure a self-closing message says so and the recording goes on unmuted.
    void MuteLine();
    void UnmuteLine();
    /// This object muted the line and has to unmute it.
    bool LineMuted() const { return lineMuted_; }

  private:
    platform::MixerApi& mixer_;
    bool lineMuted_ = false;
};

}  // namespace recolino
