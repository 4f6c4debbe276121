#include "app/linux_platform.h"

// Qt first: the X11 headers further down define macros (None, Bool, ...) that Qt's trip on.
#include "platform/linux/logind_power_api.h"
#include "platform/linux/logind_sleep_signal.h"
#include "ui/qt_clock.h"
#include "ui/qt_timer.h"
#include "ui/qt_ui_dispatcher.h"

#include <cstdlib>
#include <utility>

#include "app/executable_path.h"
#include "control/mount_points.h"
#include "platform/linux/alsa_mixer_api.h"
#include "platform/linux/dmi_system_info.h"
#include "platform/linux/fork_child_runner.h"
#include "platform/linux/grub_boot_menu.h"
#include "platform/linux/ini_registry.h"
#include "platform/linux/kernel_boot_clock.h"
#include "platform/linux/posix_process_api.h"
#include "platform/linux/rtc_wake_alarm.h"
#include "platform/linux/system_clock.h"
#include "platform/linux/systemd_wake_task_api.h"
#include "platform/linux/x11_connection.h"
#include "platform/linux/x11_keyboard_api.h"
#include "platform/linux/x11_window_api.h"
#include "platform/linux/xdg_autostart.h"
#include "shell/installed_files.h"
#include "shell/paths.h"

namespace recolino {

namespace {

/// What the reactivation task's service needs to find the desktop and the running copy.
constexpr const char* kTaskEnvironment[] = {
    "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "XDG_RUNTIME_DIR",
    "LANG",    "LC_ALL",          "LC_TIME",    "LC_MESSAGES"};

platform::SystemdWakeTaskConfig WakeTaskConfig(const std::string& executablePath) {
    return {platform::DefaultUserUnitFolder(), executablePath, WakeTaskEnvironment(),
            platform::LocalTimeZoneName(std::getenv("TZ"))};
}

}  // namespace

platform::EnvironmentList WakeTaskEnvironment() {
    platform::EnvironmentList environment;
    for (const char* name : kTaskEnvironment) {
        if (const char* value = std::getenv(name))
            environment.emplace_back(name, value);
    }
    // However this copy found its folder (a relative RECOLINO_HOME, the executable's folder),
    // the started one must use the same.
    environment.emplace_back("RECOLINO_HOME", ProgramFolder());
    return environment;
}

HelperServices::HelperServices(const std::string& executablePath)
    : helper(runner, HelperPathFor(executablePath),
             platform::HelperClient::IsInstalledWithCapability, "pkexec",
             ProgramOriginFor(executablePath)),
      cmosPorts(helper, runner,
                {ExtractFileDir(executablePath) + "/recolino-helper",
                 std::string(RECOLINO_PACKAGING_DIR) + "/install-helper.sh"}) {}

struct LinuxPlatform::Parts {
    explicit Parts(const std::string& executablePath)
        : helper(executablePath),
          clock(systemClock),
          windows(x11),
          keyboard(x11),
          registry(ResolvePath("registry.ini")),
          bootMenu(helper.helper),
          rtc(helper.helper),
          wakeTasks(WakeTaskConfig(executablePath), helper.runner, rtc),
          autostart(platform::DefaultConfigFolder()) {}

    HelperServices helper;
    platform::SystemClock systemClock;
    QtClock clock;
    QtTimer timer;
    platform::PosixProcessApi processes;
    platform::X11Connection x11;
    platform::X11WindowApi windows;
    platform::X11KeyboardApi keyboard;
    platform::AlsaMixerApi mixer;
    platform::IniRegistry registry;
    platform::LogindPowerApi power;
    platform::LogindSleepSignal sleepSignal;
    platform::KernelBootClock bootClock;
    platform::GrubBootMenu bootMenu;
    platform::RtcWakeAlarm rtc;
    platform::SystemdWakeTaskApi wakeTasks;
    platform::DmiSystemInfo systemInfo;
    platform::XdgAutostart autostart;
    QtUiDispatcher dispatcher;
    // The guide's worker thread has its own connection and process bookkeeping.
    platform::PosixProcessApi guideProcesses;
    platform::X11Connection guideX11;
    platform::X11WindowApi guideWindows{guideX11};
    platform::X11KeyboardApi guideKeyboard{guideX11};
    platform::ForkChildRunner guideChildren;
    GuideProgramServices guidePrograms{guideProcesses, guideWindows, guideKeyboard, systemClock,
                                       guideChildren};
};

LinuxPlatform::LinuxPlatform(std::string executablePath)
    : executablePath_(std::move(executablePath)),
      parts_(std::make_unique<Parts>(executablePath_)) {}

LinuxPlatform::~LinuxPlatform() = default;

PlatformServices LinuxPlatform::Services() {
    Parts& p = *parts_;
    return {p.clock,      p.timer,          p.processes, p.windows,          p.keyboard,
            p.mixer,      p.registry,       p.power,     p.bootMenu,         p.helper.cmosPorts,
            p.wakeTasks,  p.systemInfo,     p.autostart, SystemMountPointOf, executablePath_,
            p.dispatcher, &p.guidePrograms, &p.bootClock};
}

bool LinuxPlatform::HasWindowDisplay() const {
    return parts_->x11.IsOpen();
}

platform::SleepSignal& LinuxPlatform::Sleep() {
    return parts_->sleepSignal;
}

}  // namespace recolino
