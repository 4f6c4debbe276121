#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/date_time.h"

namespace recolino {

class TDvrJobList;

/// Icon names; names compare without regard to case.
inline constexpr std::string_view kIconNormal = "LINO_NORMAL";
inline constexpr std::string_view kIconRecording = "LINO_RECORDING";
inline constexpr std::string_view kIconUpdatingEpg = "LINO_UPDATINGEPG";
inline constexpr std::string_view kIconJobAccepted = "LINO_TVGJOBOK";

/// How the window shows one recorder state: status word, buttons, tray entries and icon.
struct StateLook {
    std::string statusText;  ///< translated
    bool recVisible = false;
    bool recEnabled = false;
    bool stopVisible = false;
    bool standbyEnabled = false;  ///< the Standby button and the tray's "&Standby"
    bool trayStopVisible = false;
    std::string icon;  ///< empty: the icon stays as it is
};

/// The look of the states 0, 1, 2 and 4; none for the events 3 and 5 and unknown codes.
std::optional<StateLook> LookOfState(int code);

/// The status bar's first panel for a status word.
std::string StatusPanelText(std::string_view statusText);

/// The tray tip: "Recolino v", the version, a blank and the text, cut to 63 characters.
std::string TrayToolTip(std::string_view text);

/// The time display's text for the recorder's state and jobs; none while busy (the panel
/// keeps what it shows).
std::optional<std::string> TimeDisplayText(int state, const TDvrJobList& jobs, TDateTime now);
/// "%d Stunden, %d Minuten", "%d Minuten" or "%d Sekunden" for a remaining time (days, >= 0).
std::string RemainingTimeText(TDateTime remaining);

/// The caption of the error page: "Errors (count)".
std::string ErrorPageCaption(int count);

}  // namespace recolino
