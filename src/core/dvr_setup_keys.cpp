#include "core/dvr_setup_keys.h"

#include <variant>

#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

using Member = std::variant<std::string RecorderSettings::*, int RecorderSettings::*,
                            bool RecorderSettings::*>;

/// How a key reaches the file.
enum class Written {
    Always,
    Never,         ///< only ever read
    UnlessDefault  ///< a later addition: files of users who never set it stay as they were
};

struct DvrSetupKey {
    std::string_view name;
    Member member;
    Written written = Written::Always;
};

// In the order the keys are written.
const DvrSetupKey kKeys[] = {
    {"AutoStart", &RecorderSettings::AutoStart},
    {"BiosName", &RecorderSettings::BiosName},
    {"CaptureCommand", &RecorderSettings::CaptureCommand, Written::UnlessDefault},
    {"CaptureFileMask", &RecorderSettings::CaptureFileMask},
    {"CaptureKind", &RecorderSettings::CaptureKind, Written::UnlessDefault},
    {"CaptureSoftware", &RecorderSettings::CaptureSoftware},
    {"CmosProfile", &RecorderSettings::CmosProfile},
    {"EPG", &RecorderSettings::EPG},
    {"EpgExpireDays", &RecorderSettings::EpgExpireDays},
    {"DefaultCaptureScript", &RecorderSettings::DefaultCaptureScript},
    {"DefaultJobFlags", &RecorderSettings::DefaultJobFlags},
    {"DefaultTunerScript", &RecorderSettings::DefaultTunerScript},
    {"MinimizeCapSoft", &RecorderSettings::MinimizeCapSoft},
    {"MuteLineIn", &RecorderSettings::MuteLineIn},
    {"NxTvExeFile", &RecorderSettings::NxTvExeFile},
    {"PassiveEpgUpdate", &RecorderSettings::PassiveEpgUpdate},
    {"PreventHDDSleep", &RecorderSettings::PreventHDDSleep},
    {"PrimaryOS", &RecorderSettings::PrimaryOS},
    {"RecordingStallSeconds", &RecorderSettings::RecordingStallSeconds, Written::UnlessDefault},
    {"ScrollLockBlinking", &RecorderSettings::ScrollLockBlinking},
    {"SecondaryOS", &RecorderSettings::SecondaryOS},
    {"StartEarlier", &RecorderSettings::StartEarlier},
    {"StopLater", &RecorderSettings::StopLater},
    {"TunerCommand", &RecorderSettings::TunerCommand, Written::UnlessDefault},
    {"TunerKind", &RecorderSettings::TunerKind, Written::UnlessDefault},
    {"TunerSoftware", &RecorderSettings::TunerSoftware},
    {"TvMovieDirectMode", &RecorderSettings::TvMovieDirectMode},
    {"TVMovieDB", &RecorderSettings::TVMovieDB},
    {"UseTunerSoftware", &RecorderSettings::UseTunerSoftware},
    {"WaitStartRec", &RecorderSettings::WaitStartRec},
    {"WaitShutdown", &RecorderSettings::WaitShutdown},
    {"WaitHibernate", &RecorderSettings::WaitHibernate, Written::Never},
    {"XmlTvFile", &RecorderSettings::XmlTvFile},
    {"XmlTvGrabber", &RecorderSettings::XmlTvGrabber},
};

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

void ReadKey(const IniFile& ini, const DvrSetupKey& key, RecorderSettings& settings,
             const RecorderSettings& defaults) {
    std::visit(Overloaded{
                   [&](std::string RecorderSettings::*m) {
                       settings.*m = ini.ReadString(kDvrSetup, key.name, defaults.*m);
                   },
                   [&](int RecorderSettings::*m) {
                       settings.*m = ini.ReadInteger(kDvrSetup, key.name, defaults.*m);
                   },
                   [&](bool RecorderSettings::*m) {
                       settings.*m = ini.ReadBool(kDvrSetup, key.name, defaults.*m);
                   },
               },
               key.member);
}

void WriteKey(IniFile& ini, const DvrSetupKey& key, const RecorderSettings& settings) {
    std::visit(
        Overloaded{
            [&](std::string RecorderSettings::*m) {
                ini.WriteString(kDvrSetup, key.name, settings.*m);
            },
            [&](int RecorderSettings::*m) { ini.WriteInteger(kDvrSetup, key.name, settings.*m); },
            [&](bool RecorderSettings::*m) { ini.WriteBool(kDvrSetup, key.name, settings.*m); },
        },
        key.member);
}

bool HoldsDefault(const DvrSetupKey& key, const RecorderSettings& settings) {
    static const RecorderSettings defaults;
    return std::visit([&](auto m) { return settings.*m == defaults.*m; }, key.member);
}

bool IsWritten(const DvrSetupKey& key, const RecorderSettings& settings) {
    return key.written == Written::Always ||
           (key.written == Written::UnlessDefault && !HoldsDefault(key, settings));
}

/// A kind other than Window or Command is reported and read as the default, Window.
void CheckProgramKind(std::string_view name, std::string& kind) {
    if (EqualsIgnoreCase(kind, kWindowKind) || EqualsIgnoreCase(kind, kCommandKind))
        return;
    LogError(FormatText(TL("Dvr.Error.UnknownProgramKind", "Unbekannte Art %s=%s - es gilt %s"),
                        {std::string(name), kind, std::string(kWindowKind)}));
    kind = std::string(kWindowKind);
}

/// The count-downs of the oldest versions; a negative value there meant "not set".
void ReadOlderCountDowns(const IniFile& ini, RecorderSettings& settings) {
    const int startRecording = ini.ReadInteger(kDvrSetup, "CTime_StartRecording", -1);
    if (startRecording < 0) {
        return;
    }
    settings.WaitStartRec = startRecording;
    settings.WaitShutdown = ini.ReadInteger(kDvrSetup, "CTime_Shutdown", settings.WaitShutdown);
    settings.WaitHibernate = ini.ReadInteger(kDvrSetup, "CTime_Shutdown", settings.WaitHibernate);
}

}  // namespace

void ReadDvrSetupKeys(const IniFile& ini, RecorderSettings& settings) {
    const RecorderSettings defaults;
    for (const DvrSetupKey& key : kKeys) {
        ReadKey(ini, key, settings, defaults);
    }
    CheckProgramKind("CaptureKind", settings.CaptureKind);
    CheckProgramKind("TunerKind", settings.TunerKind);
}

void ReadOlderDvrSetupKeys(const IniFile& ini, RecorderSettings& settings) {
    settings.CaptureSoftware = ini.ReadString(kDvrSetup, "VirtualDub", settings.CaptureSoftware);
    settings.TunerSoftware = ini.ReadString(kDvrSetup, "WinTV", settings.TunerSoftware);
    settings.UseTunerSoftware =
        ini.ReadBool("Settings", "UseTunerSoftware", settings.UseTunerSoftware);
    ReadOlderCountDowns(ini, settings);
}

void WriteDvrSetupKeys(IniFile& ini, const RecorderSettings& settings) {
    ini.EraseSection(kDvrSetup);
    for (const DvrSetupKey& key : kKeys) {
        if (IsWritten(key, settings)) {
            WriteKey(ini, key, settings);
        }
    }
}

}  // namespace recolino
