#include "app/program.h"

#include <QApplication>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/addon_registration.h"
#include "app/command_line_conventions.h"
#include "app/console_output.h"
#include "app/display_check.h"
#include "app/executable_path.h"
#include "app/linux_platform.h"
#include "app/parameter_info.h"
#include "app/running_program.h"
#include "app/signal_catcher.h"
#include "app/start_mode.h"
#include "app/startup_session.h"
#include "app/uninstall.h"
#include "platform/linux/runtime_folder.h"
#include "platform/linux/unix_instance_channel.h"
#include "platform/linux/x11_connection.h"
#include "power/cmos_access.h"
#include "shell/format_settings.h"
#include "shell/installed_files.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kFatalStartError = 1;

platform::UnixInstanceChannelOptions InstanceOptions() {
    platform::UnixInstanceChannelOptions options;
    options.folder = platform::DefaultRuntimeFolder();
    options.baseName = platform::InstanceBaseName(platform::CurrentDisplayName());
    // Whatever the display: one recorder per program folder.
    options.folderLockPath = ResolvePath("lino.lock");
    return options;
}

void ReportFatalStartError(const std::exception& error) {
    const std::string text =
        TL("LogError.StartFailed", "Recolino kann nicht starten:") + " " + error.what();
    LogError(text);
    PrintErrorLine(text);
}

void Uninstall(StartupSession& session, const std::string& executablePath) {
    HelperServices helper(executablePath);
    TCmosAccess cmos(helper.cmosPorts, session.LogClock());
    platform::UnixInstanceChannel channel(InstanceOptions());
    WineClickFinder clickFinder = WineClickFinderFor(helper.runner, executablePath);
    const UninstallSteps steps{[&clickFinder] { clickFinder.Remove(); },
                               [&cmos] { cmos.RemoveIoDriver(); }};
    RunUninstall(steps, channel, ResolvePath(session.Settings().RecDBFile));
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// Whether Qt will find a screen; says why not, and warns of a Wayland session in which other
/// programs' windows and keys cannot be reached.
bool CheckDisplay() {
    const DisplayReach reach = FindDisplay(EnvironmentValue, [] {
        return platform::X11Connection(EnvironmentValue("DISPLAY")).IsOpen();
    });
    if (reach == DisplayReach::WaylandWithoutX) {
        LogError(TL("LogError.WaylandWithoutX",
                    "Wayland-Sitzung ohne Xwayland: Tasten und Fenster anderer Programme brauchen "
                    "eine X11-Sitzung oder Xwayland"));
    }
    if (reach == DisplayReach::NoScreen) {
        const std::string text = TL("LogError.NoScreen",
                                    "Recolino kann nicht starten: kein Bildschirm (DISPLAY oder "
                                    "WAYLAND_DISPLAY) erreichbar");
        LogError(text);
        PrintErrorLine(text);
    }
    return reach != DisplayReach::NoScreen;
}

/// The main window's run, in the Qt application titled "Recolino".
int RunMainWindow(int& argc, char** argv, StartupSession& session, SignalCatcher& caughtSignals,
                  platform::InstanceChannel& channel, const platform::InstanceMessage& message,
                  const std::string& executablePath) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Recolino"));
    // The desktop entry's name, which Wayland compositors match windows with.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.recolino.Recolino"));
    ForceDirectories(ResolvePath("data"));
    ForceDirectories(ResolvePath("scripts"));
    RunningProgram program(session, caughtSignals, channel, message, executablePath);
    return program.Run();
}

int RunNormal(int& argc, char** argv, StartupSession& session, SignalCatcher& caughtSignals,
              const std::string& executablePath) {
    const platform::InstanceMessage message = InstanceMessageFor(session.Argv());
    platform::UnixInstanceChannel channel(InstanceOptions());
    const ClaimOutcome outcome = ClaimSingleInstance(channel, message, session.Arguments());
    if (outcome != ClaimOutcome::RunningCopy)
        return LaterStartExitStatus(outcome);
    session.LogStartLine();
    LogUnknownSwitches(session.Arguments());
    if (!CheckDisplay()) {
        return kFatalStartError;
    }
    return RunMainWindow(argc, argv, session, caughtSignals, channel, message, executablePath);
}

int RunMode(int& argc, char** argv, StartupSession& session, SignalCatcher& caughtSignals,
            const std::string& executablePath) {
    switch (ChooseStartMode(session.CommandLine())) {
        case StartMode::ParameterInfo:
            ShowParameterInfo(argc, argv, caughtSignals);
            break;
        case StartMode::Uninstall:
            Uninstall(session, executablePath);
            break;
        case StartMode::Normal:
            return RunNormal(argc, argv, session, caughtSignals, executablePath);
    }
    session.LogStartLine();
    return 0;
}

}  // namespace

int RunProgram(int argc, char** argv) {
    // Before anything that takes time: a signal during the start then ends the program through
    // its close-down once the main loop runs, instead of killing it half made.
    SignalCatcher caughtSignals;
    SetCurrentFormat(FormatSettings::FromEnvironment());
    const std::string executablePath = ExecutablePath(argv[0]);
    SetInstalledDataFolder(ShippedDataFolderFor(executablePath));
    StartupSession session(std::vector<std::string>(argv, argv + argc),
                           DetermineProgramFolder(executablePath));
    try {
        return RunMode(argc, argv, session, caughtSignals, executablePath);
    } catch (const std::exception& error) {
        // A channel that cannot be set up, a planted runtime folder: the program does not start.
        ReportFatalStartError(error);
        return kFatalStartError;
    }
}

}  // namespace recolino
