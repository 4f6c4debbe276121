#pragma once

#include <string>
#include <string_view>

#include "shell/strings.h"

namespace recolino {

/// The kinds of tuner and capture program: a program with a window driven by key scripts, or
/// a command line run without a shell.
inline constexpr std::string_view kWindowKind = "Window";
inline constexpr std::string_view kCommandKind = "Command";

/// The recorder's settings from lino.ini section DVR_SETUP and TaskScheduler, with their
/// defaults. The steps (tuner and capture control, power actions, wake-up) read them from here.
struct RecorderSettings {
    int AutoStart = 1;  ///< 0 never, 1 always, 2 only while jobs are planned
    std::string BiosName;
    std::string CaptureCommand;  ///< command template of the Command kind
    std::string CaptureFileMask = "yyyy.mm.dd_hh-mm-ss.avi";
    std::string CaptureKind = std::string(kWindowKind);
    std::string CaptureSoftware;  ///< program path and parameters; a new folder sets it
    std::string CmosProfile;
    std::string DefaultCaptureScript = "Default Capture Script.vks";
    std::string DefaultJobFlags;
    std::string DefaultTunerScript = "Default Tuner Script.vks";
    std::string EPG;  ///< "TvMovie", "NxTvEpg", "XmlTv" or empty
    int EpgExpireDays = 0;
    bool MinimizeCapSoft = true;
    bool MuteLineIn = false;
    std::string NxTvExeFile;
    bool PassiveEpgUpdate = false;
    bool PreventHDDSleep = false;
    std::string PrimaryOS;
    bool ScrollLockBlinking = true;
    std::string SecondaryOS;
    int StartEarlier = 3;      ///< minutes before a guide entry's start
    int StopLater = 5;         ///< minutes after a guide entry's end
    std::string TunerCommand;  ///< command template of the Command kind
    std::string TunerKind = std::string(kWindowKind);
    std::string TunerSoftware;  ///< program path and parameters
    bool TvMovieDirectMode = true;
    std::string TVMovieDB;
    bool UseTunerSoftware = true;
    int RecordingStallSeconds = 30;  ///< no growth this long is a stall; 0: not watched
    int WaitStartRec = 5;      ///< seconds of the count-down before a recording or guide update
    int WaitShutdown = 10;     ///< seconds before shutting down, suspending or rebooting
    int WaitHibernate = 10;    ///< seconds before hibernating; read, never written
    std::string XmlTvFile;     ///< the XMLTV guide file, relative to the program folder
    std::string XmlTvGrabber;  ///< command line whose output becomes XmlTvFile; may be empty

    std::string ScriptsFolder = "scripts";  ///< fixed; relative to the program folder
    int WakeUpLeadSeconds = 180;            ///< BIOS alarm this long before the job

    // TaskScheduler
    std::string ReactivationTaskName = "LINO_Reaktivierung";
    int SleepType = 0;  ///< 0 hibernate, 1 suspend
    std::string DVR_UserName;
    std::string DVR_Password;  ///< kept in memory only; stored enciphered

    // AutoRec
    bool IgnoreRepeats = true;

    bool operator==(const RecorderSettings&) const = default;

    bool CaptureIsCommand() const { return EqualsIgnoreCase(CaptureKind, kCommandKind); }
    bool TunerIsCommand() const { return EqualsIgnoreCase(TunerKind, kCommandKind); }
};

}  // namespace recolino
