#pragma once

#include <string>

#include "platform/system_info.h"

namespace recolino::platform {

class FakeSystemInfo : public SystemInfo {
  public:
    std::string BiosName() override { return biosName; }
    std::string BiosDate() override { return biosDate; }

    std::string biosName = "Award Modular BIOS v6.00PG";
    std::string biosDate = "04/27/05";
};

}  // namespace recolino::platform
