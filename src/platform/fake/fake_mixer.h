#pragma once

#include "platform/mixer_api.h"

namespace recolino::platform {

/// A line-in mute switch in memory; without a switch every call fails.
class FakeMixer : public MixerApi {
  public:
    void SetHasLineSwitch(bool has) { hasSwitch_ = has; }
    bool Muted() const { return muted_; }
    int SetCalls() const { return setCalls_; }

    bool SetLineMuteValue(bool muted) override {
        ++setCalls_;
        if (hasSwitch_) {
            muted_ = muted;
        }
        return hasSwitch_;
    }
    bool GetLineMuteValue() override { return hasSwitch_ && muted_; }

  private:
    bool hasSwitch_ = true;
    bool muted_ = false;
    int setCalls_ = 0;
};

}  // namespace recolino::platform
