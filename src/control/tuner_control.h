#pragma once

#include "control/outside_program_services.h"
#include "core/recorder_settings.h"

namespace recolino {

class TDvrJob;
class TProcess;

/// Switches the channel: starts the tuner program, types the tuner script into it and closes
/// it again (the channel stays set).
class TunerControl {
  public:
    TunerControl(const RecorderSettings& settings, const OutsideProgramServices& services)
        : settings_(settings), services_(services) {}

    /// True when the tuner script was run. Failures are shown and logged.
    bool ChangeChannel(const TDvrJob* job);

  private:
    bool RunTuner(const std::string& program, const std::string& parameters, const TDvrJob* job);
    void BringTunerToFront(TProcess& tuner);
    void RunTunerScript(const TDvrJob* job);

    const RecorderSettings& settings_;
    OutsideProgramServices services_;
};

}  // namespace recolino
