#pragma once

#include <string>

namespace recolino::platform {

/// The machine's BIOS identification; empty texts where the machine tells none.
class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    virtual std::string BiosName() = 0;
    virtual std::string BiosDate() = 0;
};

}  // namespace recolino::platform
