#pragma once

#include <memory>
#include <string>

#include "app/recorder_assembly.h"
#include "platform/linux/helper_client.h"
#include "platform/linux/helper_cmos_ports.h"
#include "platform/linux/posix_command_runner.h"
#include "platform/linux/systemd_units.h"
#include "platform/sleep_signal.h"

namespace recolino {

/// The variables the wake-up service starts the program with: the desktop's, the locale's and
/// RECOLINO_HOME naming this program folder.
platform::EnvironmentList WakeTaskEnvironment();

/// The privileged helper and the CMOS ports behind it: all that -uninstall needs, without a
/// display.
struct HelperServices {
    /// executablePath: this program; the helper is built beside it.
    explicit HelperServices(const std::string& executablePath);

    platform::PosixCommandRunner runner;
    platform::HelperClient helper;
    platform::HelperCmosPorts cmosPorts;
};

/// The real Linux objects behind every platform interface of the recorder. Made after the Qt
/// application (the timer and the D-Bus connection need it) and after the program folder is
/// set. Its parts stay out of this header: the X11 headers' macros break Qt's.
class LinuxPlatform {
  public:
    explicit LinuxPlatform(std::string executablePath);
    ~LinuxPlatform();
    LinuxPlatform(const LinuxPlatform&) = delete;
    LinuxPlatform& operator=(const LinuxPlatform&) = delete;

    PlatformServices Services();
    /// The X display the window-and-keys programs need could be opened.
    bool HasWindowDisplay() const;
    /// logind's sleep and resume signal.
    platform::SleepSignal& Sleep();

  private:
    struct Parts;

    std::string executablePath_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace recolino
