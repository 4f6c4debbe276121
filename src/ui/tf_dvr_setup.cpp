#include "ui/tf_dvr_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "control/script_files.h"
#include "core/dvr.h"
#include "core/dvr_job_list.h"
#include "shell/dvr_dialog.h"
#include "shell/dvr_log.h"
#include "shell/main_settings.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kMessageSeconds = 20;

bool Call(const std::function<bool()>& hook) {
    return hook && hook();
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

/// Selects the entry whose stored key equals key ignoring case; none when there is none.
void SelectKey(QComboBox& box, const std::string& key) {
    box.setCurrentIndex(-1);
    for (int i = 0; i < box.count(); ++i) {
        if (EqualsIgnoreCase(box.itemData(i).toString().toStdString(), key)) {
            box.setCurrentIndex(i);
            return;
        }
    }
}

void SetEnabled(const std::vector<QWidget*>& widgets, bool enabled) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(enabled);
    }
}

}  // namespace

TF_DVRSetup::TF_DVRSetup(TDVR& dvr, MainSettings& mainSettings, TDvrLog& log, SetupHooks hooks,
                         QWidget* parent)
    : QDialog(parent),
      RunFileDialog(RunModalFileDialog),
      dvr_(dvr),
      mainSettings_(mainSettings),
      log_(log),
      hooks_(std::move(hooks)) {
    CreateControls();
}

bool TF_DVRSetup::Execute() {
    FormShow();
    return exec() == Accepted;
}

std::array<TF_DVRSetup::FlagBox, 5> TF_DVRSetup::FlagBoxes() const {
    return {{{'r', chkFlagReactivate_},
             {'b', chkFlagRestart_},
             {'a', chkFlagSecondaryOs_},
             {'c', chkFlagBios_},
             {'s', chkFlagShutdown_}}};
}

void TF_DVRSetup::FormShow() {
    setResult(0);
    ShowProgramPage();
    ShowRecordingPage();
    ShowGuidePage();
    FillLanguages();
    if (!Call(hooks_.databaseAvailable)) {
        DvrWarning(TL("F_DvrSetup.Msg.EpgAndRecDbNotAvailable",
                      "DB-Treiber konnte nicht initialisiert werden, Aufnahmedatenbank und "
                      "EPG-Funktionen wurden deaktiviert"),
                   kMessageSeconds, true);
    }
}

void TF_DVRSetup::ShowProgramPage() {
    const RecorderSettings& settings = dvr_.Settings;
    cbAutoStart_->setCurrentIndex(
        settings.AutoStart >= 0 && settings.AutoStart <= 2 ? settings.AutoStart : 1);
    chkChanListNamesOnly_->setChecked(mainSettings_.ChanListNamesOnly);
    chkMinimizeToTray_->setChecked(mainSettings_.TrayMode);
    eCTimeStartRecording_->setText(QString::number(settings.WaitStartRec));
    eCTimeShutDown_->setText(QString::number(settings.WaitShutdown));
    eLogfile_->setText(Text(log_.LogFile()));
    chkDvrLog_->setChecked(log_.IsEnabled());
    eMaxLogSize_->setText(QString::number(log_.MaxLogSizekB()));
    eMaxErrorEntries_->setText(QString::number(log_.MaxErrorEntries()));
    const bool database = Call(hooks_.databaseAvailable);
    chkEnableRecDb_->setChecked(mainSettings_.RecDBEnabled && database);
    eRecDb_->setText(Text(mainSettings_.RecDBFile));
    lbRawRecPaths_->clear();
    for (const std::string& path : mainSettings_.RawRecSearchPaths) {
        lbRawRecPaths_->addItem(Text(path));
    }
    UpdateCatalogueControls();
}

void TF_DVRSetup::ShowRecordingPage() {
    const RecorderSettings& settings = dvr_.Settings;
    chkMuteLineIn_->setChecked(settings.MuteLineIn);
    chkPreventHddSleep_->setChecked(settings.PreventHDDSleep);
    chkScrollLockBlinking_->setChecked(settings.ScrollLockBlinking);
    eCaptureFileMask_->setText(Text(settings.CaptureFileMask));
    eTuner_->setText(Text(settings.TunerSoftware));
    chkDontUseTunerSoft_->setChecked(!settings.UseTunerSoftware);
    eCapSoft_->setText(Text(settings.CaptureSoftware));
    chkDontMinimizeCapSoft_->setChecked(!settings.MinimizeCapSoft);
    UpdateTunerControls();
    FillOsBoxes();
    for (const FlagBox& flag : FlagBoxes()) {
        flag.box->setChecked(settings.DefaultJobFlags.find(flag.letter) != std::string::npos);
    }
    ApplySecondaryOsRule();
    FillScriptBoxes(settings.DefaultTunerScript, settings.DefaultCaptureScript);
    ShowProgramKinds();
}

void TF_DVRSetup::FillOsBoxes() {
    bootEntries_ = hooks_.bootEntries ? hooks_.bootEntries() : std::vector<platform::BootEntry>{};
    for (QComboBox* box : {cbPrimaryOs_, cbSecondaryOs_}) {
        const QSignalBlocker block(box);
        box->clear();
        for (const platform::BootEntry& entry : bootEntries_) {
            box->addItem(Text(entry.Description), Text(entry.Key));
        }
    }
    const QSignalBlocker primary(cbPrimaryOs_);
    const QSignalBlocker secondary(cbSecondaryOs_);
    SelectKey(*cbPrimaryOs_, dvr_.Settings.PrimaryOS);
    SelectKey(*cbSecondaryOs_, dvr_.Settings.SecondaryOS);
}

void TF_DVRSetup::FillScriptBoxes(const std::string& tuner, const std::string& capture) {
    std::vector<std::string> scripts;
    ListScripts(dvr_.Settings, scripts);
    for (auto [box, selected] :
         {std::pair{cbTunerScript_, &tuner}, std::pair{cbCaptureScript_, &capture}}) {
        box->clear();
        int found = -1;
        for (const std::string& script : scripts) {
            box->addItem(Text(script));
            if (EqualsIgnoreCase(script, *selected)) {
                found = box->count() - 1;
            }
        }
        // The box would keep its first item otherwise: a name that is no file (the built-in
        // script) must not turn into another script.
        box->setCurrentIndex(found);
    }
}

void TF_DVRSetup::ShowGuidePage() {
    const RecorderSettings& settings = dvr_.Settings;
    eTvMovieDataBase_->setText(Text(settings.TVMovieDB));
    chkTvMovieDirectMode_->setChecked(settings.TvMovieDirectMode);
    eNxTvExe_->setText(Text(settings.NxTvExeFile));
    eXmlTvFile_->setText(Text(settings.XmlTvFile));
    eXmlTvGrabber_->setText(Text(settings.XmlTvGrabber));
    chkPassiveUpdateMode_->setChecked(settings.PassiveEpgUpdate);
    cbEpgExpireDays_->setEditText(QString::number(settings.EpgExpireDays));
    cbStartEarlier_->setEditText(QString::number(settings.StartEarlier));
    cbStopLater_->setEditText(QString::number(settings.StopLater));
    const bool database = Call(hooks_.databaseAvailable);
    rbTvMovie_->setEnabled(database);
    rbNxTvEpg_->setEnabled(database);
    rbXmlTv_->setEnabled(database);
    const GuideKind kind = hooks_.currentGuide ? hooks_.currentGuide().kind : GuideKind::None;
    (kind == GuideKind::TvMovie   ? rbTvMovie_
     : kind == GuideKind::NxTvEpg ? rbNxTvEpg_
     : kind == GuideKind::XmlTv   ? rbXmlTv_
                                  : rbNoEpg_)
        ->setChecked(true);
    UpdateGuidePage();
}

void TF_DVRSetup::FillLanguages() {
    languages_ = ListLanguages(ProgramFolder());
    languageAtShow_ = LanguageFile();
    const QSignalBlocker block(cbLanguage_);
    cbLanguage_->clear();
    int selected = -1;
    for (std::size_t i = 0; i < languages_.names.size(); ++i) {
        cbLanguage_->addItem(Text(languages_.names[i]));
        if (EqualsIgnoreCase(languages_.files[i], languageAtShow_)) {
            selected = static_cast<int>(i);
        }
    }
    if (selected < 0) {
        selected = cbLanguage_->findText(QStringLiteral("Deutsch"));
    }
    cbLanguage_->setCurrentIndex(selected);
    activeLanguage_ = selected;
}

bool TF_DVRSetup::SwitchLanguage() {
    const int index = cbLanguage_->currentIndex();
    if (index < 0 || index == activeLanguage_) {
        return false;
    }
    SetLanguageFile(languages_.files[static_cast<std::size_t>(index)]);
    activeLanguage_ = index;
    if (hooks_.translateAll) {
        hooks_.translateAll();
    }
    return true;
}

GuideKind TF_DVRSetup::ChosenGuide() const {
    if (rbTvMovie_->isChecked()) {
        return GuideKind::TvMovie;
    }
    if (rbNxTvEpg_->isChecked()) {
        return GuideKind::NxTvEpg;
    }
    return rbXmlTv_->isChecked() ? GuideKind::XmlTv : GuideKind::None;
}

void TF_DVRSetup::UpdateTunerControls() {
    const bool use = !chkDontUseTunerSoft_->isChecked();
    for (QWidget* widget :
         {static_cast<QWidget*>(lTuner_), static_cast<QWidget*>(eTuner_),
          static_cast<QWidget*>(bBrowseTuner_), static_cast<QWidget*>(bEditTunerScript_)}) {
        widget->setEnabled(use);
    }
}

void TF_DVRSetup::UpdateGuidePage() {
    SetEnabled(passiveControls_, !rbNoEpg_->isChecked());
    SetEnabled(tvMovieControls_, rbTvMovie_->isChecked());
    SetEnabled(nxTvEpgControls_, rbNxTvEpg_->isChecked());
    SetEnabled(xmlTvControls_, rbXmlTv_->isChecked());
}

void TF_DVRSetup::UpdateCatalogueControls() {
    const bool database = Call(hooks_.databaseAvailable);
    gbRecDb_->setEnabled(database);
    const bool on = database && chkEnableRecDb_->isChecked();
    for (QWidget* widget :
         {static_cast<QWidget*>(eRecDb_), static_cast<QWidget*>(bBrowseRecDb_),
          static_cast<QWidget*>(bAddRawRecPath_), static_cast<QWidget*>(lbRawRecPaths_)}) {
        widget->setEnabled(on);
    }
    bDelRawRecPath_->setEnabled(on && !lbRawRecPaths_->selectedItems().isEmpty());
}

void TF_DVRSetup::ApplySecondaryOsRule() {
    const bool possible = cbPrimaryOs_->currentIndex() >= 0 &&
                          cbSecondaryOs_->currentIndex() >= 0 &&
                          cbPrimaryOs_->currentIndex() != cbSecondaryOs_->currentIndex() &&
                          chkFlagRestart_->isChecked();
    chkFlagSecondaryOs_->setEnabled(possible);
    if (!possible) {
        chkFlagSecondaryOs_->setChecked(false);
    }
}

void TF_DVRSetup::GuideChosen(QRadioButton* button) {
    bool chosen = true;
    if (button == rbTvMovie_) {
        chosen = ChooseFileIfMissing(*eTvMovieDataBase_, odTvMovie_);
    } else if (button == rbNxTvEpg_) {
        chosen = ChooseFileIfMissing(*eNxTvExe_, odNxTv_);
    } else if (button == rbXmlTv_) {
        // A grabber writes the XMLTV file, so with one the file need only be named.
        const bool grabber = !Trim(eXmlTvGrabber_->text().toStdString()).empty();
        chosen = ChooseFileIfMissing(*eXmlTvFile_, odXmlTv_, grabber);
    }
    if (!chosen) {
        rbNoEpg_->setChecked(true);
    }
    UpdateGuidePage();
}

/// The edit's file when it exists (or only needs a name), else one chosen in the dialog; false
/// when none is chosen.
bool TF_DVRSetup::ChooseFileIfMissing(QLineEdit& edit, const FileDialogSpec& dialog,
                                      bool nameSuffices) {
    const std::string path = Trim(edit.text().toStdString());
    edit.setText(Text(path));
    if (!path.empty() && (nameSuffices || FileExists(ResolvePath(path)))) {
        return true;
    }
    const std::string chosen = ChooseFile(dialog);
    if (chosen.empty()) {
        return false;
    }
    edit.setText(Text(chosen));
    return true;
}

std::string TF_DVRSetup::ChooseFile(const FileDialogSpec& dialog) {
    return RunFileDialog(*MakeFileDialog(dialog, *this));
}

void TF_DVRSetup::AddRawRecPath() {
    const std::string folder = ChooseFile(odRawRecPath_);
    if (folder.empty()) {
        return;
    }
    if (!lbRawRecPaths_->findItems(Text(folder), Qt::MatchFixedString).isEmpty()) {
        DvrError(TL("F_DvrSetup.Error.DirAlreadyInList",
                    "Dieses Verzeichnis befindet sich bereits in der Liste"),
                 kMessageSeconds, true);
        return;
    }
    lbRawRecPaths_->addItem(Text(folder));
}

void TF_DVRSetup::DeleteRawRecPath() {
    const QList<QListWidgetItem*> selected = lbRawRecPaths_->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    delete lbRawRecPaths_->takeItem(lbRawRecPaths_->row(selected.front()));
    if (lbRawRecPaths_->count() > 0) {
        lbRawRecPaths_->setCurrentRow(0);
    }
    UpdateCatalogueControls();
}

void TF_DVRSetup::ReactivateClicked(bool checked) {
    if (checked && !Call(hooks_.taskSchedulerReady) && !Call(hooks_.setUpTaskScheduler)) {
        chkFlagReactivate_->setChecked(false);
        return;
    }
    if (checked) {
        chkFlagRestart_->setChecked(true);
        chkFlagShutdown_->setChecked(true);
    }
}

void TF_DVRSetup::BiosClicked(bool checked) {
    BiosAlarmBoxClicked(*chkFlagBios_, checked, hooks_.cmosProfile);
}

void TF_DVRSetup::DontUseTunerClicked(bool checked) {
    dvr_.Settings.UseTunerSoftware = !checked;
    UpdateTunerControls();
}

void TF_DVRSetup::EditScript(QComboBox& box) {
    std::string name = box.currentText().toStdString();
    if (!hooks_.editScript || !hooks_.editScript(name)) {
        return;
    }
    const bool tuner = &box == cbTunerScript_;
    FillScriptBoxes(tuner ? name : cbTunerScript_->currentText().toStdString(),
                    tuner ? cbCaptureScript_->currentText().toStdString() : name);
}

void TF_DVRSetup::LanguageChanged() {
    // Translating sets the autostart box's items anew, which loses its selection.
    const int autoStart = cbAutoStart_->currentIndex();
    if (SwitchLanguage()) {
        cbAutoStart_->setCurrentIndex(autoStart);
    }
}

void TF_DVRSetup::B_OKClick() {
    if (TakeOver()) {
        accept();
    }
}

void TF_DVRSetup::B_ApplyClick() {
    TakeOver();
}

void TF_DVRSetup::B_AbortClick() {
    if (LanguageFile() != languageAtShow_) {
        SetLanguageFile(languageAtShow_);
        if (hooks_.translateAll) {
            hooks_.translateAll();
        }
    }
    done(Rejected);
}

void TF_DVRSetup::reject() {
    B_AbortClick();
}

}  // namespace recolino
