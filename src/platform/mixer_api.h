#pragma once

namespace recolino::platform {

/// The mute switch of the sound card's line input (or, without one, its auxiliary input).
class MixerApi {
  public:
    virtual ~MixerApi() = default;

    /// False when the machine has no such switch or the mixer refused.
    virtual bool SetLineMuteValue(bool muted) = 0;
    /// False also when the switch cannot be found.
    virtual bool GetLineMuteValue() = 0;
};

}  // namespace recolino::platform
