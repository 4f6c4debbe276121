// The main window's controls, menus and timers.
#include <string_view>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/dvr.h"
#include "shell/main_settings.h"
#include "ui/form_translation.h"
#include "ui/job_list_view.h"
#include "ui/job_rows.h"
#include "ui/lino_icons.h"
#include "ui/tf_main.h"
#include "ui/widget_factory.h"

namespace recolino {

namespace {

constexpr int kLogoHeight = 40;
constexpr int kStatusPanelWidth = 300;
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 300;
constexpr QSize kFirstSize(720, 500);
constexpr int kResetIconMs = 1500;
constexpr int kTimeDisplayMs = 1000;

QWidget* NewPage(const char* name, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

QMenu* NewMenu(const char* name, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setToolTipsVisible(true);
    return menu;
}

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        row->addWidget(widget);
    }
    row->addStretch();
    return row;
}

}  // namespace

void TF_Main::CreateControls() {
    setObjectName(QStringLiteral("F_Main"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kFirstSize);
    setWindowIcon(LinoIcon(iconName_));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(CreateTopRow());
    layout->addWidget(CreatePages(), 1);
    layout->addWidget(CreateQuickRecordRow());
    setCentralWidget(central);
    CreateStatusBar();
    CreateMenus();
    CreateContextMenus();
    CreateTrayMenu();
    CreateTimers();
}

QWidget* TF_Main::CreateTopRow() {
    auto* row = new QWidget(this);
    auto* logo = new QLabel(row);
    logo->setObjectName(QStringLiteral("Img_Logo"));
    logo->setPixmap(LinoLogo(kLogoHeight));
    bStandBy_ = NewButton("B_StandBy", "Standby", row);
    connect(bStandBy_, &QPushButton::clicked, this, &TF_Main::B_StandByClick);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(logo);
    layout->addStretch();
    layout->addWidget(bStandBy_, 0, Qt::AlignTop);
    return row;
}

QTabWidget* TF_Main::CreatePages() {
    pcMain_ = new QTabWidget(this);
    pcMain_->setObjectName(QStringLiteral("PC_Main"));
    pcMain_->setDocumentMode(true);
    pcMain_->addTab(CreateJobPage(), QStringLiteral("Jobliste"));
    pcMain_->addTab(CreateRecordingsPage(), QStringLiteral("Aufnahme DB"));
    pcMain_->addTab(CreateErrorPage(), QStringLiteral("Errors"));
    return pcMain_;
}

QWidget* TF_Main::CreateJobPage() {
    tsMain_ = NewPage("TS_Main", this);
    lvJobList_ = new JobListView(context_.settings.LvJobListColumns, tsMain_);
    lvJobList_->OnDateFormatChange = [this] {
        lvJobList_->ShowJobs(dvr_->JobList(), TranslatedKindTexts());
    };
    bNewJob_ = NewButton("B_NewJob", "Neuer Job...", tsMain_);
    bEditJob_ = NewButton("B_EditJob", "Bearbeiten...", tsMain_);
    bDelJob_ = NewButton("B_DelJob", "Job löschen", tsMain_);
    bDelType_ = NewButton("B_DelType", "Typ löschen", tsMain_);
    chkDontShutdown_ = NewCheckBox("ChkB_DontShutdown", "Shutdown-Flag ignorieren", tsMain_);
    for (QPushButton* button : {bEditJob_, bDelJob_, bDelType_}) {
        button->setEnabled(false);
    }
    connect(lvJobList_, &JobListView::SelectionChanged, this, &TF_Main::UpdateJobOptions);
    connect(lvJobList_, &QAbstractItemView::doubleClicked, this, &TF_Main::B_EditJobClick);
    connect(lvJobList_, &JobListView::CaptionEdited, this, &TF_Main::RenameJob);
    connect(bNewJob_, &QPushButton::clicked, this, &TF_Main::B_NewJobClick);
    connect(bEditJob_, &QPushButton::clicked, this, &TF_Main::B_EditJobClick);
    connect(bDelJob_, &QPushButton::clicked, this, &TF_Main::B_DelJobClick);
    connect(bDelType_, &QPushButton::clicked, this, &TF_Main::B_DelTypeClick);
    connect(chkDontShutdown_, &QCheckBox::clicked, this, &TF_Main::ChkB_DontShutdownClick);
    auto* layout = new QVBoxLayout(tsMain_);
    layout->addWidget(lvJobList_, 1);
    QHBoxLayout* buttons = ButtonRow({bNewJob_, bEditJob_, bDelJob_, bDelType_});
    buttons->addWidget(chkDontShutdown_);
    layout->addLayout(buttons);
    return tsMain_;
}

QWidget* TF_Main::CreateRecordingsPage() {
    tsRawRecs_ = NewPage("TS_RawRecs", this);
    lvRecs_ = new QTreeWidget(tsRawRecs_);
    lvRecs_->setObjectName(QStringLiteral("LV_Recs"));
    lvRecs_->setRootIsDecorated(false);
    lvRecs_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Sender"),
                              QStringLiteral("Datum"), QStringLiteral("Dauer"),
                              QStringLiteral("Status"), QStringLiteral("Größe")});
    auto* add = NewButton("B_AddRecManually", "Manuell Hinzufügen...", tsRawRecs_);
    bEditRec_ = NewButton("B_EditRec", "Bearbeiten...", tsRawRecs_);
    bDelRec_ = NewButton("B_DelRec", "Löschen", tsRawRecs_);
    bDelAllRecs_ = NewButton("B_DelAllRecs", "Alle Löschen", tsRawRecs_);
    bCompactRecDB_ = NewButton("B_CompactRecDB", "DB komprimieren", tsRawRecs_);
    for (QPushButton* button : {bEditRec_, bDelRec_, bDelAllRecs_}) {
        button->setEnabled(false);
    }
    connect(lvRecs_, &QTreeWidget::itemSelectionChanged, this, &TF_Main::UpdateRecDbOptions);
    connect(lvRecs_, &QTreeWidget::itemDoubleClicked, this, &TF_Main::B_EditRecClick);
    connect(add, &QPushButton::clicked, this, &TF_Main::B_AddRecManuallyClick);
    connect(bEditRec_, &QPushButton::clicked, this, &TF_Main::B_EditRecClick);
    connect(bDelRec_, &QPushButton::clicked, this, &TF_Main::B_DelRecClick);
    connect(bDelAllRecs_, &QPushButton::clicked, this, &TF_Main::B_DelAllRecsClick);
    connect(bCompactRecDB_, &QPushButton::clicked, this, &TF_Main::B_CompactRecDBClick);
    auto* layout = new QVBoxLayout(tsRawRecs_);
    layout->addWidget(lvRecs_, 1);
    layout->addLayout(ButtonRow({add, bEditRec_, bDelRec_, bDelAllRecs_, bCompactRecDB_}));
    return tsRawRecs_;
}

QWidget* TF_Main::CreateErrorPage() {
    tsErrorLog_ = NewPage("TS_ErrorLog", this);
    tsErrorLog_->setProperty("tag", form_tag::kKeepCaption);  // the caption counts the errors
    lbErrorLog_ = new QListWidget(tsErrorLog_);
    lbErrorLog_->setObjectName(QStringLiteral("LB_ErrorLog"));
    bDelError_ = NewButton("B_DelError", "Löschen", tsErrorLog_);
    bDelError_->setEnabled(false);
    bClearErrorLog_ = NewButton("B_ClearErrorLog", "Alles Löschen", tsErrorLog_);
    connect(lbErrorLog_, &QListWidget::itemSelectionChanged, this, &TF_Main::UpdateErrorLogOptions);
    connect(bDelError_, &QPushButton::clicked, this, &TF_Main::B_DelErrorClick);
    connect(bClearErrorLog_, &QPushButton::clicked, this, &TF_Main::B_ClearErrorLogClick);
    auto* layout = new QVBoxLayout(tsErrorLog_);
    layout->addWidget(lbErrorLog_, 1);
    layout->addLayout(ButtonRow({bDelError_, bClearErrorLog_}));
    return tsErrorLog_;
}

QWidget* TF_Main::CreateQuickRecordRow() {
    auto* row = new QWidget(this);
    auto* group = new QGroupBox(QStringLiteral("Schnellaufnahme:"), row);
    group->setObjectName(QStringLiteral("GB_QuickRecord"));
    auto* quickChannel = new QToolButton(group);
    quickChannel->setObjectName(QStringLiteral("SB_QuickChannel"));
    quickChannel->setText(QStringLiteral("Kanal:"));
    quickChannel->setAutoRaise(true);
    connect(quickChannel, &QToolButton::clicked, this, &TF_Main::MI_DefineChannelsClick);
    cbChannel_ = NewListBox("CB_Channel", group);
    SkipTranslation(*cbChannel_);
    cbChannel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cbDurMinutes_ = NewNumberBox(
        "CB_DurMinutes", {"5", "10", "15", "20", "30", "45", "60", "90", "120", "180"}, group);
    cbDurMinutes_->setEditText(QStringLiteral("30"));
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(quickChannel);
    groupLayout->addWidget(cbChannel_, 1);
    groupLayout->addWidget(NewLabel("L_Duration", "Dauer:", group));
    groupLayout->addWidget(cbDurMinutes_);
    groupLayout->addWidget(NewLabel("L_Min", "min", group));
    bQuickRecord_ = NewButton("B_QuickRecord", "REC", row);
    bStop_ = NewButton("B_Stop", "STOP", row);
    bStop_->setVisible(false);
    connect(bQuickRecord_, &QPushButton::clicked, this, &TF_Main::B_QuickRecordClick);
    connect(bStop_, &QPushButton::clicked, this, &TF_Main::B_StopClick);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group, 1);
    layout->addWidget(bQuickRecord_);
    layout->addWidget(bStop_);
    return row;
}

void TF_Main::CreateStatusBar() {
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusPanel0_ = NewLabel("StatusPanel0", "", statusBar());
    statusPanel0_->setFixedWidth(kStatusPanelWidth);
    statusPanel1_ = NewLabel("StatusPanel1", "", statusBar());
    for (QLabel* panel : {statusPanel0_, statusPanel1_}) {
        panel->setAlignment(Qt::AlignCenter);
        SkipTranslation(*panel);
    }
    statusBar()->addWidget(statusPanel0_);
    statusBar()->addWidget(statusPanel1_, 1);
}

QAction* TF_Main::NewAction(const char* name, const char* caption, Command command) {
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    if (command != nullptr) {
        connect(action, &QAction::triggered, this, command);
    }
    return action;
}

void TF_Main::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    file->setObjectName(QStringLiteral("MI_File"));
    QAction* exit = NewAction("MI_Exit", "&Beenden");
    connect(exit, &QAction::triggered, this, &QWidget::close);
    miUpdateGuideNow_ = NewAction("MI_UpdateGuideNow", "Programmführer jetzt aktualisieren",
                                  &TF_Main::MI_UpdateGuideNowClick);
    file->addActions({NewAction("MI_NewJob", "&Neue Aufnahme...", &TF_Main::B_NewJobClick),
                      miUpdateGuideNow_, exit});

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Optionen"));
    options->setObjectName(QStringLiteral("MI_Options"));
    options->setToolTipsVisible(true);
    options->addAction(
        NewAction("MI_Settings", "&Grundeinstellungen....", &TF_Main::MI_SettingsClick));
    options->addAction(
        NewAction("MI_Autorecording", "&Autoaufzeichnung...", &TF_Main::MI_AutorecordingClick));
    options->addAction(
        NewAction("MI_DefineChannels", "&Kanäle definieren...", &TF_Main::MI_DefineChannelsClick));
    options->addAction(NewAction("MI_BIOSSetup", "&BIOS-Setup...", &TF_Main::MI_BIOSSetupClick));
    options->addAction(NewAction("MI_TaskPlanerSetup", "&Task-Planer Setup...",
                                 &TF_Main::MI_TaskPlanerSetupClick));

    QMenu* help = menuBar()->addMenu(QStringLiteral("Hilfe"));
    help->setObjectName(QStringLiteral("MI_Help"));
    QAction* manual = NewAction("MI_Manual", "Handbuch", &TF_Main::MI_ManualClick);
    manual->setShortcut(Qt::Key_F1);
    manual->setShortcutContext(Qt::ApplicationShortcut);
    help->addActions({manual, NewAction("MI_About", "Ü&ber Recolino...", &TF_Main::MI_AboutClick)});
}

void TF_Main::CreateContextMenus() {
    QMenu* jobs = NewMenu("PM_JobListView", this);
    pmiEditJob_ = NewAction("PMI_EditJob", "&Job &bearbeiten...", &TF_Main::B_EditJobClick);
    pmiDelJob_ = NewAction("PMI_DelJob", "Job &löschen", &TF_Main::B_DelJobClick);
    pmiDelType_ = NewAction("PMI_DelType", "Typ Löschen", &TF_Main::B_DelTypeClick);
    jobs->addActions({NewAction("PMI_NewJob", "&Neue Aufnahme...", &TF_Main::B_NewJobClick),
                      pmiEditJob_, pmiDelJob_, pmiDelType_});
    AttachContextMenu(*lvJobList_, *jobs, &TF_Main::UpdateJobOptions);

    QMenu* recordings = NewMenu("PM_RecDB", this);
    QAction* addRec =
        NewAction("PMI_AddRecManually", "Manuell Hinzufügen...", &TF_Main::B_AddRecManuallyClick);
    pmiEditRec_ = NewAction("PMI_EditRec", "Eintrag Bearbeiten...", &TF_Main::B_EditRecClick);
    pmiDelRec_ = NewAction("PMI_DelRec", "Eintrag Löschen", &TF_Main::B_DelRecClick);
    pmiDelAllRecs_ =
        NewAction("PMI_DelAllRecs", "Alle Einträge löschen", &TF_Main::B_DelAllRecsClick);
    recordings->addActions({addRec, pmiEditRec_, pmiDelRec_, pmiDelAllRecs_});
    AttachContextMenu(*lvRecs_, *recordings, &TF_Main::UpdateRecDbOptions);

    // The error page's entries do what its buttons do.
    QMenu* errors = NewMenu("PM_ErrorLog", this);
    pmiDelError_ = NewAction("PMI_DelError", "Löschen", &TF_Main::B_DelErrorClick);
    pmiClearErrorLog_ =
        NewAction("PMI_ClearErrorLog", "Alles Löschen", &TF_Main::B_ClearErrorLogClick);
    errors->addActions({pmiDelError_, pmiClearErrorLog_});
    AttachContextMenu(*lbErrorLog_, *errors, &TF_Main::UpdateErrorLogOptions);
}

void TF_Main::AttachContextMenu(QAbstractScrollArea& view, QMenu& menu, Command beforeOpen) {
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view, &QWidget::customContextMenuRequested, this,
            [this, &view, &menu, beforeOpen](const QPoint& at) {
                (this->*beforeOpen)();
                menu.popup(view.viewport()->mapToGlobal(at));
            });
}

void TF_Main::CreateTrayMenu() {
    pmTrayIcon_ = NewMenu("PM_TrayIcon", this);
    pmTrayStandby_ = NewAction("PM_TrayStandby", "&Standby", &TF_Main::B_StandByClick);
    pmTrayStop_ = NewAction("PM_TrayStop", "Stop", &TF_Main::B_StopClick);
    pmTrayStop_->setVisible(false);
    QAction* exit = NewAction("PM_TrayExit", "&Beenden");
    connect(exit, &QAction::triggered, this, &QWidget::close);
    pmTrayIcon_->addActions(
        {NewAction("PM_TrayRestore", "&Wiederherstellen", &TF_Main::RestoreFromTray),
         pmTrayStandby_, pmTrayStop_, exit});
}

void TF_Main::CreateTimers() {
    timerResetIcon_ = new QTimer(this);
    timerResetIcon_->setObjectName(QStringLiteral("Timer_ResetIcon"));
    timerResetIcon_->setInterval(kResetIconMs);
    connect(timerResetIcon_, &QTimer::timeout, this, &TF_Main::Timer_ResetIconTimer);
    timerUpdateTimeDisplay_ = new QTimer(this);
    timerUpdateTimeDisplay_->setObjectName(QStringLiteral("Timer_UpdateTimeDisplay"));
    timerUpdateTimeDisplay_->setInterval(kTimeDisplayMs);
    connect(timerUpdateTimeDisplay_, &QTimer::timeout, this, &TF_Main::UpdateTimeDisplay);
}

}  // namespace recolino
