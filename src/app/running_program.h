#pragma once

#include <memory>
#include <string>

#include "app/addon_registration.h"
#include "app/held_messages.h"
#include "app/instance_receiver.h"
#include "app/linux_platform.h"
#include "app/recorder_assembly.h"
#include "app/shutdown_request.h"
#include "app/signal_watcher.h"
#include "core/command_interface.h"
#include "platform/instance_channel.h"
#include "platform/linux/fork_child_runner.h"
#include "platform/linux/posix_command_runner.h"
#include "platform/linux/stat_file_size_probe.h"
#include "shell/dvr_dialog.h"
#include "ui/qt_message_dialogs.h"
#include "ui/tf_main.h"

namespace recolino {

class StartupSession;

/// The program from its main window's creation to its close-down: the recorder and its steps
/// on this machine, the main window that owns the recorder, the command interface, the
/// messages of later starts and the ways the program is asked to end (the window closing,
/// SIGTERM, SIGINT or SIGHUP, the session's end), which all run the same close-down once.
/// Made inside the Qt application, after the single-instance claim.
class RunningProgram {
  public:
    /// caughtSignals: the signals caught since the start, which end the program once its main
    /// loop runs. ownMessage: what this start would have handed to a running copy; a poke is
    /// run once the window has been made.
    RunningProgram(StartupSession& session, SignalCatcher& caughtSignals,
                   platform::InstanceChannel& channel, platform::InstanceMessage ownMessage,
                   const std::string& executablePath);
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    /// Creates and shows the window, runs the message loop; the loop's exit code.
    int Run();

  private:
    CommandContext MakeCommandContext(const std::string& ownCommandLine);
    MainWindowContext MakeWindowContext(StartupSession& session);
    MainWindowCommands MakeWindowCommands();
    /// The settings dialog's reach into the guide, the catalogue and the boot menu.
    SetupHooks MakeSetupHooks();
    void AcceptForwardedCommands();
    /// A later start's message, carried out with its message boxes shown after the answer.
    platform::InstanceAnswer RunForwarded(const platform::InstanceMessage& message);
    void ConnectEnding();
    void CloseDown();
    void RemoveFilesLeftByACrash(StartupSession& session);

    platform::InstanceMessage ownMessage_;
    std::string executablePath_;
    platform::PosixCommandRunner runner_;  ///< outside tools the window's checks run
    bool guideDirectMode_ = false;         ///< the TV Movie guide in use reads the file directly
    LinuxPlatform platform_;
    QtMessageDialogs dialogs_;
    ScopedMessageDialogs attachedDialogs_;
    HeldMessages heldMessages_;
    /// Receives the work queued for after the current event (the held messages); its going at
    /// the close-down drops that work.
    std::unique_ptr<QObject> queuedWork_;
    platform::StatFileSizeProbe fileSizes_;  ///< the recording watch's look at capture files
    RecorderAssembly assembly_;
    CommandInterface commands_;
    std::unique_ptr<TF_Main> window_;
    InstanceReceiver receiver_;
    ShutDownRequest shutDown_;
    SignalWatcher signals_;
    platform::ForkChildRunner addOnChildren_;
    AddOnRegistrationCheck addOnCheck_;  ///< after the first tick, off this thread
};

}  // namespace recolino
