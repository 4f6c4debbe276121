#include "control/default_scripts.h"

namespace recolino {

const std::vector<std::string>& BuiltInCaptureScript() {
    static const std::vector<std::string> script = {
        "; Default Capture Script for Recolino v3.xx",
        "; -------------------------------------------",
        "",
        "; activate capture mode:",
        "hold alt",
        "press f",
        "release alt",
        "press p,4000",
        "",
        "; turn on multi segment capture if needed:",
        "if not_MultiSegmentCaptureEnabledInRegistry then",
        "  hold alt",
        "  press c",
        "  release alt,1500",
        "  press e,1500",
        "endif",
        "",
        "; switch to preview mode:",
        "press o,300",
        "press p,300",
        "",
        "; set filename:",
        "press F2,300",
        "type $CaptureFileName",
        "press enter,300",
        "press F6",
    };
    return script;
}

const std::vector<std::string>& BuiltInTunerScript() {
    static const std::vector<std::string> script = {
        "; Default Tuner Script for Recolino v3.xx",
        "; -----------------------------------------",
        "",
        "; simply type the channel number:",
        "type $channel,3000",
    };
    return script;
}

}  // namespace recolino
