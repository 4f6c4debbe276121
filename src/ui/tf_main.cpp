#include "ui/tf_main.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>

#include "control/script_files.h"
#include "core/dvr.h"
#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "recdb/rec_db.h"
#include "shell/dvr_dialog.h"
#include "shell/dvr_log.h"
#include "shell/installed_files.h"
#include "shell/languages.h"
#include "shell/log.h"
#include "shell/main_settings.h"
#include "shell/paths.h"
#include "shell/settings_ini.h"
#include "shell/strings.h"
#include "shell/translator.h"
#include "ui/channel_box.h"
#include "ui/form_translation.h"
#include "ui/guide_broadcasts.h"
#include "ui/guide_update_offer.h"
#include "ui/job_list_view.h"
#include "ui/job_rows.h"
#include "ui/tf_channel_definition.h"
#include "ui/tf_edit_job.h"
#include "ui/tf_rec_view.h"
#include "ui/tf_script_editor.h"
#include "ui/tf_tsgui.h"

namespace recolino {

namespace {

/// The dialog, made and translated at its first use.
template <typename Dialog, typename Make>
Dialog& MadeOnFirstUse(Dialog*& dialog, const Make& make) {
    if (dialog == nullptr) {
        dialog = make();
        TranslateForm(*dialog);
    }
    return *dialog;
}

QString ProgramTitle() {
    return QStringLiteral("Recolino v") + QString::fromStdString(std::string(kProgramVersion));
}

}  // namespace

TF_Main::TF_Main(MainWindowContext context, std::unique_ptr<TDVR> dvr, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)), dvr_(std::move(dvr)) {
    guideBroadcasts_ = std::make_unique<GuideBroadcasts>(*dvr_);
    CreateControls();
}

TF_EditJob& TF_Main::EditJob() {
    return MadeOnFirstUse(editJob_, [this] {
        auto* editor = new TF_EditJob(
            {*dvr_, context_.settings, CmosProfile(), [this] { MI_TaskPlanerSetupClick(); }}, this);
        editor->DefineChannels = [this] { return ChannelDefinition().Execute(); };
        editor->EditScript = [this](std::string& name) { return ScriptEditor().Execute(name); };
        return editor;
    });
}

TF_ChannelDefinition& TF_Main::ChannelDefinition() {
    return MadeOnFirstUse(channelDefinition_, [this] {
        return new TF_ChannelDefinition(
            dvr_->Channels, [this] { dvr_->SaveSettings(); }, this);
    });
}

TF_ScriptEditor& TF_Main::ScriptEditor() {
    return MadeOnFirstUse(scriptEditor_, [this] {
        return new TF_ScriptEditor(
            {ScriptFolder(dvr_->Settings),
             [this]() -> const TDvrJob* {
                 return dvr_->JobList().Count() > 0 ? &dvr_->JobList().Job(0) : nullptr;
             },
             [this](const std::vector<std::string>& script, const TDvrJob* job) {
                 return commands_.simulateScript ? commands_.simulateScript(script, job)
                                                 : ScriptSimulation{};
             }},
            this);
    });
}

TF_DVRSetup& TF_Main::DvrSetup() {
    return MadeOnFirstUse(dvrSetup_, [this] {
        return new TF_DVRSetup(*dvr_, context_.settings, context_.log, MakeSetupHooks(), this);
    });
}

TF_RecView& TF_Main::RecView() {
    return MadeOnFirstUse(recView_,
                          [this] { return new TF_RecView([this] { return dvr_->Now(); }, this); });
}

SetupHooks TF_Main::MakeSetupHooks() {
    SetupHooks hooks = context_.setupHooks;
    hooks.setTrayIcon = [this](bool on) { on ? CreateTrayIcon() : DestroyTrayIcon(); };
    hooks.translateAll = [this] {
        TranslateAllForms();
        helpFile_ = ManualPath(LanguageFile());
        UpdateStateDisplay(dvr_->State());
    };
    hooks.taskSchedulerReady = [this] { return context_.settings.UseTaskScheduler; };
    hooks.setUpTaskScheduler = [this] {
        MI_TaskPlanerSetupClick();
        return context_.settings.UseTaskScheduler;
    };
    hooks.cmosProfile = CmosProfile();
    hooks.editScript = [this](std::string& name) { return ScriptEditor().Execute(name); };
    hooks.saveSettings = [this] { SaveAllSettings(); };
    hooks.closeCatalogue = [this] { CloseRecDb(); };
    hooks.guideSourceChosen = [this](QWidget& over) { OfferGuideUpdate(*dvr_, &over); };
    return hooks;
}

CmosProfileChoice TF_Main::CmosProfile() {
    return CmosProfileChoiceOf(context_.bios, [this] { MI_BIOSSetupClick(); });
}

void TF_Main::SaveAllSettings() {
    SaveMainSettings(context_.settingsPath, context_.settings, context_.log);
    dvr_->SaveSettings();
}

void TF_Main::MI_SettingsClick() {
    if (DvrSetup().Execute()) {
        ApplyRecDbSettings();
        // Saved now: on the first run this is the user's first confirmation.
        dvr_->UpdateAutostartEntry();
    }
    GetChannels();
    UpdateJobListView();
    UpdateGuideAction();
}

void TF_Main::MI_UpdateGuideNowClick() {
    dvr_->UpdateGuideNow();
    UpdateJobListView();  // also when it waits behind a recording
    UpdateGuideAction();
}

void TF_Main::MI_DefineChannelsClick() {
    if (ChannelDefinition().Execute()) {
        GetChannels();
        UpdateJobListView();
    }
}

TF_Main::~TF_Main() {
    CloseDown();
}

void TF_Main::CreateEvent() {
    TranslateAllForms();
    helpFile_ = ManualPath(LanguageFile());
    OpenRecDbAtStart();
    setWindowTitle(ProgramTitle());
    CentreOnScreen();

    dvr_->OnStateChange = [this](int code, int) { UpdateStateDisplay(code); };
    // The log may report from the guide's worker thread: hand it over to this thread.
    context_.log.SetNotify([this](TDvrLog& log, TDvrLog::Change change) {
        if (change == TDvrLog::Change::ErrorList && &log == &context_.log &&
            !errorLogReloadQueued_.exchange(true)) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    errorLogReloadQueued_ = false;
                    ReloadErrorLog();
                },
                Qt::QueuedConnection);
        }
    });
    ReloadErrorLog();
    timerUpdateTimeDisplay_->start();
    if (context_.settings.TrayMode) {
        CreateTrayIcon();
    }
    UpdateStateDisplay(dvr_->State());

    if (commands_.processCommandLine) {
        commands_.processCommandLine({});
    }
    // Not at the first activation: without a window manager a shown window is never activated.
    if (commands_.acceptForwardedCommands) {
        commands_.acceptForwardedCommands();
    }
}

void TF_Main::CentreOnScreen() {
    const QRect desktop = screen()->availableGeometry();
    move(desktop.center() - QPoint(width() / 2, height() / 2));
}

void TF_Main::ActivateEvent() {
    UpdateJobListView();
    GetChannels();
    if (activatedOnce_) {
        return;
    }
    // Once only: a restore from the tray activates the window again and must not minimise it.
    activatedOnce_ = true;
    const bool firstRun = !FileExists(context_.settingsPath);
    if (firstRun) {
        // After the activation has been handled: the dialog runs its own event loop.
        QMetaObject::invokeMethod(
            queuedDialogs_, [this] { MI_SettingsClick(); }, Qt::QueuedConnection);
    } else if (commands_.startMinimized && commands_.startMinimized()) {
        MinimizeToTray();
    }
}

void TF_Main::CloseDown() {
    if (closedDown_) {
        return;
    }
    closedDown_ = true;
    delete queuedDialogs_;
    queuedDialogs_ = nullptr;
    context_.settings.LvJobListColumns = GetLvJobListColumns();
    SaveMainSettings(context_.settingsPath, context_.settings, context_.log);
    recDb_.reset();
    context_.log.SetNotify({});
    DestroyTrayIcon();
    timerUpdateTimeDisplay_->stop();
    timerResetIcon_->stop();
    dvr_->OnStateChange = nullptr;
    lvJobList_->ForgetJobs();
    dvr_.reset();  // stops the tick first, then writes the settings and joblist.lst
}

void TF_Main::UpdateJobListView() {
    if (!dvr_) {
        return;
    }
    lvJobList_->ShowJobs(dvr_->JobList(), TranslatedKindTexts());
    UpdateTimeDisplay();
    lvJobList_->NudgeColumns();
}

void TF_Main::GetChannels() {
    RefillChannelBox(*cbChannel_, dvr_->Channels, context_.settings.ChanListNamesOnly);
}

std::string TF_Main::GetLvJobListColumns() {
    return lvJobList_->StoreColumnLayout();
}

void TF_Main::MI_ManualClick() {
    const std::string& path = helpFile_;
    if (path.empty() || !FileExists(path)) {
        DvrNotice(FormatText(TL("F_Main.Msg.NoManualInstalled",
                                "Es ist kein Handbuch installiert (gesucht in %s)."),
                             {ManualFoldersText()}),
                  -1);
        return;
    }
    // The desktop's viewer for HTML files; it raises its window itself.
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromStdString(path)})) {
        LogError(FormatText(
            TL("F_Main.Error.ManualNotOpened", "Das Handbuch %s konnte nicht geöffnet werden."),
            {path}));
    }
}

void TF_Main::MI_BIOSSetupClick() {
    if (context_.openCmosSetup) {
        context_.openCmosSetup(*this);
    }
}

void TF_Main::MI_TaskPlanerSetupClick() {
    TF_TSGUI dialog({dvr_->Settings, context_.settings, *dvr_,
                     [this] {
                         dvr_->SaveSettings();
                         SaveMainSettings(context_.settingsPath, context_.settings, context_.log);
                     }},
                    this);
    TranslateForm(dialog);
    dialog.exec();
}

void TF_Main::MI_AboutClick() {
    QMessageBox::about(this, QStringLiteral("Recolino"), ProgramTitle());
}

bool TF_Main::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !closedDown_) {
        ActivateEvent();
    }
    return QMainWindow::event(event);
}

void TF_Main::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    if (!isMinimized()) {
        minimizedToTray_ = false;
    } else if (!minimizedToTray_) {
        // After the state change has been handled, not inside it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isMinimized() && !minimizedToTray_) {
                    MinimizeToTray();
                }
            },
            Qt::QueuedConnection);
    }
}

void TF_Main::closeEvent(QCloseEvent* event) {
    CloseDown();
    event->accept();
}

}  // namespace recolino
