#pragma once

#include <vector>

#include "platform/power_api.h"

namespace recolino::platform {

/// Records the power requests; answers with `accepts`.
class FakePowerApi : public PowerApi {
  public:
    bool Request(PowerRequest request) override {
        requests.push_back(request);
        return accepts;
    }
    void HoldSleepBlock(bool hold) override { sleepBlocked = hold; }

    std::vector<PowerRequest> requests;
    bool accepts = true;
    bool sleepBlocked = false;
};

}  // namespace recolino::platform
