#pragma once

#include <string>

#include "core/cmos_profile.h"
#include "core/recorder_steps.h"
#include "platform/system_info.h"

namespace recolino {

/// The recorder's CMOS profiles, the one in use, and the BIOS they belong to.
class TBiosProfiles : public BiosSteps {
  public:
    explicit TBiosProfiles(platform::SystemInfo& systemInfo);

    TCmosProfiles& CmosProfiles() override { return profiles_; }
    /// Makes the named profile the one in use and reads its fields. An unknown name (warned
    /// about unless empty) or a profile whose first three fields are not integers selects
    /// none; the fields then keep their previous values.
    void SelectCmosProfile(const std::string& name) override;
    std::string GetBiosName() override;
    std::string GetBiosDate() override;

  private:
    platform::SystemInfo& systemInfo_;
    TCmosProfiles profiles_;
};

}  // namespace recolino
