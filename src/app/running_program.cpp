#include "app/running_program.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/startup_session.h"
#include "app/window_close_watch.h"
#include "control/recording_folder.h"
#include "core/dvr.h"
#include "core/dvr_job_list.h"
#include "core/new_folder_defaults.h"
#include "epg/epg.h"
#include "shell/dvr_log.h"
#include "shell/installed_files.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/text_file.h"
#include "shell/translator.h"
#include "ui/tf_csgui.h"

namespace recolino {

RunningProgram::RunningProgram(StartupSession& session, SignalCatcher& caughtSignals,
                               platform::InstanceChannel& channel,
                               platform::InstanceMessage ownMessage,
                               const std::string& executablePath)
    : ownMessage_(std::move(ownMessage)),
      executablePath_(executablePath),
      platform_(executablePath),
      dialogs_([this] {
          if (window_)
              window_->MI_ManualClick();
      }),
      attachedDialogs_(dialogs_),
      heldMessages_(dialogs_),
      queuedWork_(std::make_unique<QObject>()),
      assembly_(session.SettingsPath(), platform_.Services(),
                {[this] { return platform_.HasWindowDisplay(); },
                 [&session] { return session.Settings().RawRecSearchPaths; }, &fileSizes_}),
      commands_(MakeCommandContext(session.CommandLine())),
      window_(std::make_unique<TF_Main>(MakeWindowContext(session), assembly_.TakeRecorder())),
      receiver_(channel),
      shutDown_([this] { CloseDown(); }),
      signals_(caughtSignals, [this](int) { shutDown_.Request(); }),
      addOnCheck_(addOnChildren_,
                  [this] { WineClickFinderFor(runner_, executablePath_).Check(); }) {
    window_->SetCommands(MakeWindowCommands());
    if (session.IsNewFolder())
        SetUpNewFolder({InstalledDataFolder(), UserVideosFolder()}, window_->Dvr().Settings,
                       session.Settings());
    guideDirectMode_ = window_->Dvr().Settings.TvMovieDirectMode;
    RemoveFilesLeftByACrash(session);
}

void RunningProgram::RemoveFilesLeftByACrash(StartupSession& session) {
    // Only the running copy writes these files, so what a crash left half-written goes now.
    const std::string errorLog = session.Log().ErrorLogFile();
    const std::vector<std::string> paths = {
        session.SettingsPath(), window_->Dvr().JobList().FileName(),
        errorLog.empty() ? std::string() : ResolvePath(errorLog)};
    for (const std::string& path : paths) {
        if (!path.empty())
            RemoveStaleTemporaryFiles(path);
    }
}

int RunningProgram::Run() {
    ConnectEnding();
    window_->CreateEvent();
    window_->show();
    assembly_.CheckWakeUps(platform_.Sleep());
    // The first tick need not wait a second: jobs missed while the PC was off leave the job
    // file as soon as the window is up.
    QTimer::singleShot(0, window_.get(), [this] {
        window_->Dvr().Tick();
        addOnCheck_.Start();
    });
    const int exitCode = QApplication::exec();
    CloseDown();
    return exitCode;
}

CommandContext RunningProgram::MakeCommandContext(const std::string& ownCommandLine) {
    TDVR& recorder = assembly_.Recorder();
    return {recorder.JobList(),
            recorder.Channels,
            recorder.Settings,
            platform_.Services().clock,
            assembly_.Power(),
            ownCommandLine,
            [this] { assembly_.Cmos().RemoveIoDriver(); },
            [this] {
                if (window_)
                    window_->JobsChangedFromOutside();
            },
            [] { QApplication::beep(); },
            [&recorder] { return recorder.HeadInUse(); }};
}

MainWindowContext RunningProgram::MakeWindowContext(StartupSession& session) {
    return {assembly_.Power(),
            assembly_.Bios(),
            session.Log(),
            session.Settings(),
            session.SettingsPath(),
            [this](QWidget& parent) {
                const PlatformServices services = platform_.Services();
                ShowCmosSetup({assembly_.Bios(), assembly_.Cmos(), services.clock, QtUserPrompts(),
                               &assembly_.WakeLog(), &assembly_.WakeTest(),
                               ProgramOriginFor(services.programPath)},
                              parent);
            },
            MakeSetupHooks()};
}

SetupHooks RunningProgram::MakeSetupHooks() {
    // Called while the window is made: the hooks reach the recorder through it, later.
    SetupHooks hooks;
    hooks.bootEntries = [this] { return platform_.Services().bootMenu.Entries(); };
    hooks.databaseAvailable = [] { return true; };  // SQLite is part of the program
    hooks.currentGuide = [this] {
        const TDVR& dvr = window_->Dvr();
        if (dvr.Epg() == nullptr) {
            return GuideState{};
        }
        // Named as the settings file names it, in any case.
        const std::string& epg = dvr.Settings.EPG;
        const GuideKind kind = EqualsIgnoreCase(epg, "TvMovie") ? GuideKind::TvMovie
                               : EqualsIgnoreCase(epg, "XmlTv") ? GuideKind::XmlTv
                                                                : GuideKind::NxTvEpg;
        return GuideState{kind, guideDirectMode_};
    };
    hooks.createGuide = [this](GuideKind kind, const std::string&) {
        TDVR& dvr = window_->Dvr();
        const GuideSource source = kind == GuideKind::TvMovie ? GuideSource::TvMovie
                                   : kind == GuideKind::XmlTv ? GuideSource::XmlTv
                                                              : GuideSource::NxTvEpg;
        std::unique_ptr<GuideSteps> guide = assembly_.Guides().MakeGuide(dvr, source);
        if (!guide) {
            throw std::runtime_error(TL("Dvr.Error.EpgSourceMissing",
                                        "Diese EPG-Quelle ist nicht verfügbar - EPG wurde "
                                        "deaktiviert"));
        }
        dvr.SetEpg(std::move(guide));
        guideDirectMode_ = dvr.Settings.TvMovieDirectMode;
    };
    hooks.removeGuide = [this] { window_->Dvr().SetEpg(nullptr); };
    hooks.refreshGuide = [this](const std::string& databaseFile) {
        if (auto* guide = dynamic_cast<TEPG*>(window_->Dvr().Epg())) {
            guide->SetDatabaseFile(databaseFile);
        }
    };
    return hooks;
}

MainWindowCommands RunningProgram::MakeWindowCommands() {
    return {[this](std::string_view commandLine) {
                return commands_.ProcessCommandLine(commandLine).outcome ==
                       platform::InstanceOutcome::CarriedOut;
            },
            [this] { return commands_.StartMinimized(); }, [this] { AcceptForwardedCommands(); },
            [this](const std::vector<std::string>& script, const TDvrJob* job) {
                const PlatformServices services = platform_.Services();
                return SimulateKeyScript(script, job, services.keyboard, services.registry);
            }};
}

void RunningProgram::AcceptForwardedCommands() {
    // A poke given to this start itself came before anything a later start sends.
    if (ownMessage_.kind == platform::InstanceMessageKind::DdePoke)
        commands_.TextDDEChange(ownMessage_.text);
    receiver_.Accept(
        [this](const platform::InstanceMessage& message) { return RunForwarded(message); });
}

platform::InstanceAnswer RunningProgram::RunForwarded(const platform::InstanceMessage& message) {
    platform::InstanceAnswer answer;
    heldMessages_.RunHolding([&] { answer = commands_.ProcessInstanceMessage(message); });
    // The sender is answered when this returns; its messages come after that.
    if (heldMessages_.HasHeld())
        QTimer::singleShot(0, queuedWork_.get(), [this] { heldMessages_.ShowHeld(); });
    return answer;
}

void RunningProgram::ConnectEnding() {
    // Closing the window is the end of the program, also while it sits in the tray and a
    // message dialog is the last window open; so the application does not quit by itself.
    QApplication::setQuitOnLastWindowClosed(false);
    WatchWindowClose(*window_, [this] {
        receiver_.Stop();
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &shutDown_,
                     [this] { shutDown_.Request(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &shutDown_, [this] { CloseDown(); });
}

void RunningProgram::CloseDown() {
    receiver_.Stop();
    queuedWork_.reset();
    window_->CloseDown();
}

}  // namespace recolino
