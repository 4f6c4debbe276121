// Taking the settings dialog's entries over: first every entry is checked, so that a refused
// one changes nothing; then the steps run in their fixed order.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <optional>

#include "core/dvr.h"
#include "core/dvr_job_list.h"
#include "shell/dvr_dialog.h"
#include "shell/dvr_log.h"
#include "shell/log.h"
#include "shell/main_settings.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"
#include "ui/tf_dvr_setup.h"

namespace recolino {

namespace {

constexpr int kMessageSeconds = 20;
constexpr const char* kDefaultLogFile = ".\\lino.log";
constexpr const char* kGuideDatabase = "data\\EPG.mdb";

/// A whole-number entry and the range it must lie in.
struct NumberEntry {
    const char* label;  ///< the label that names the entry
    QString text;
    int lowest;
    int highest;
};

std::string Trimmed(const QLineEdit& edit) {
    return Trim(edit.text().toStdString());
}

int NumberOf(const QString& text) {
    return StrToIntDef(Trim(text.toStdString()), 0);
}

bool Refuse(const std::string& message) {
    DvrError(message, kMessageSeconds, true);
    return false;
}

/// what: the entry's name in the message.
bool RefuseMissingPath(const std::string& what) {
    return Refuse(
        FormatText(TL("F_DvrSetup.Error.PathMissing", "Bitte einen Pfad angeben: %s"), {what}));
}

std::string FolderOf(const std::string& path) {
    const std::string folder = ExtractFileDir(path);
    return folder.empty() ? ProgramFolder() : folder;
}

/// The log file can be written: the file itself when it exists, else its folder.
bool LogFileWritable(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    if (file.exists()) {
        return file.isFile() && file.isWritable();
    }
    const QFileInfo folder(QString::fromStdString(FolderOf(path)));
    return folder.isDir() && folder.isWritable();
}

}  // namespace

bool TF_DVRSetup::TakeOver() {
    if (!CheckInput()) {
        return false;
    }
    TakeOverLogFile();
    TakeOverCatalogue();
    TakeOverProgramOptions();
    TakeOverRecordingSettings();
    TakeOverProgramKinds();
    TakeOverOperatingSystems();
    TakeOverFlagsAndLog();
    TakeOverLanguage();
    const bool newGuide = TakeOverGuide();
    RefreshGuide();
    SaveSettings();
    if (newGuide && hooks_.guideSourceChosen) {
        hooks_.guideSourceChosen(*this);
    }
    return true;
}

bool TF_DVRSetup::CheckInput() {
    const NumberEntry numbers[] = {
        {"L_CTimeStartRecording", eCTimeStartRecording_->text(), 0, 3600},
        {"L_CTimeShutDown", eCTimeShutDown_->text(), 0, 3600},
        {"L_EpgExpireDays", cbEpgExpireDays_->currentText(), 0, 3650},
        {"L_StartEarlier", cbStartEarlier_->currentText(), 0, 240},
        {"L_StopLater", cbStopLater_->currentText(), 0, 240},
    };
    for (const NumberEntry& entry : numbers) {
        const std::string text = Trim(entry.text.toStdString());
        const int value = StrToIntDef(text, entry.lowest - 1);
        if (!IsInteger(text) || value < entry.lowest || value > entry.highest) {
            const QLabel* label = findChild<QLabel*>(QString::fromLatin1(entry.label));
            return Refuse(FormatText(
                TL("F_DvrSetup.Error.InvalidNumber",
                   "Ungültige Eingabe bei \"%s\": erlaubt sind ganze Zahlen von %s bis %s."),
                {label->text().toStdString(), IntToStr(entry.lowest), IntToStr(entry.highest)}));
        }
    }
    const std::string logFile = Trimmed(*eLogfile_).empty() ? kDefaultLogFile : Trimmed(*eLogfile_);
    if (!LogFileWritable(ResolvePath(logFile))) {
        return Refuse(FormatText(TL("F_DvrSetup.Error.LogFileNotWritable",
                                    "Die Log-Datei %s kann nicht geschrieben werden."),
                                 {ResolvePath(logFile)}));
    }
    std::optional<std::string> missing;
    if (Trimmed(*eCapSoft_).empty()) {
        missing = TL("F_DvrSetup.Txt.CaptureSoftware", "Capture Software");
    } else if (!chkDontUseTunerSoft_->isChecked() && Trimmed(*eTuner_).empty()) {
        missing = TL("F_DvrSetup.Txt.TunerSoftware", "Tuner-Software");
    } else if (chkEnableRecDb_->isChecked() && Trimmed(*eRecDb_).empty()) {
        missing = TL("F_DvrSetup.Txt.RecDbFile", "Aufnahmedatenbank");
    }
    if (missing) {
        return RefuseMissingPath(*missing);
    }
    const QLineEdit* guideFile = rbTvMovie_->isChecked()   ? eTvMovieDataBase_
                                 : rbNxTvEpg_->isChecked() ? eNxTvExe_
                                                           : nullptr;
    if (guideFile != nullptr && !FileExists(ResolvePath(Trimmed(*guideFile)))) {
        return Refuse(FormatText(
            TL("F_DvrSetup.Error.FileNotFound", "Die Datei \"%s\" wurde nicht gefunden."),
            {Trimmed(*guideFile)}));
    }
    return !rbXmlTv_->isChecked() || CheckXmlTvInput();
}

bool TF_DVRSetup::CheckXmlTvInput() {
    const std::string file = Trimmed(*eXmlTvFile_);
    if (file.empty()) {
        // Also with a grabber: its output goes to this file.
        return RefuseMissingPath(TL("F_DvrSetup.Txt.XmlTvFile", "XMLTV-Datei"));
    }
    if (Trimmed(*eXmlTvGrabber_).empty() && !FileExists(ResolvePath(file))) {
        return Refuse(FormatText(TL("F_DvrSetup.Error.XmlTvFileNotFound",
                                    "Die XMLTV-Datei \"%s\" wurde nicht gefunden, und es ist "
                                    "kein Grabber-Befehl eingetragen, der sie schreibt."),
                                 {file}));
    }
    return true;
}

void TF_DVRSetup::TakeOverLogFile() {
    const std::string logFile = Trimmed(*eLogfile_);
    log_.SetLogFile(logFile.empty() ? kDefaultLogFile : logFile);
}

void TF_DVRSetup::TakeOverCatalogue() {
    dvr_.Settings.TVMovieDB = Trimmed(*eTvMovieDataBase_);
    mainSettings_.RawRecSearchPaths.clear();
    for (int row = 0; row < lbRawRecPaths_->count(); ++row) {
        mainSettings_.RawRecSearchPaths.push_back(lbRawRecPaths_->item(row)->text().toStdString());
    }
    mainSettings_.RecDBEnabled = chkEnableRecDb_->isChecked();
    const std::string file = Trimmed(*eRecDb_);
    if (file != mainSettings_.RecDBFile) {
        mainSettings_.RecDBFile = file;
        if (hooks_.closeCatalogue) {
            hooks_.closeCatalogue();
        }
    }
}

void TF_DVRSetup::TakeOverProgramOptions() {
    dvr_.Settings.AutoStart = cbAutoStart_->currentIndex();
    dvr_.UpdateAutostartEntry();
    mainSettings_.ChanListNamesOnly = chkChanListNamesOnly_->isChecked();
    const bool tray = chkMinimizeToTray_->isChecked();
    if (tray != mainSettings_.TrayMode) {
        mainSettings_.TrayMode = tray;
        if (hooks_.setTrayIcon) {
            hooks_.setTrayIcon(tray);
        }
    }
}

void TF_DVRSetup::TakeOverRecordingSettings() {
    RecorderSettings& settings = dvr_.Settings;
    settings.MuteLineIn = chkMuteLineIn_->isChecked();
    settings.PreventHDDSleep = chkPreventHddSleep_->isChecked();
    settings.ScrollLockBlinking = chkScrollLockBlinking_->isChecked();
    settings.CaptureFileMask = eCaptureFileMask_->text().toStdString();
    settings.TunerSoftware = Trimmed(*eTuner_);
    settings.UseTunerSoftware = !chkDontUseTunerSoft_->isChecked();
    settings.CaptureSoftware = Trimmed(*eCapSoft_);
    settings.MinimizeCapSoft = !chkDontMinimizeCapSoft_->isChecked();
    settings.DefaultTunerScript = cbTunerScript_->currentText().toStdString();
    settings.DefaultCaptureScript = cbCaptureScript_->currentText().toStdString();
    settings.NxTvExeFile = Trimmed(*eNxTvExe_);
    settings.XmlTvFile = Trimmed(*eXmlTvFile_);
    settings.XmlTvGrabber = Trimmed(*eXmlTvGrabber_);
    settings.TvMovieDirectMode = chkTvMovieDirectMode_->isChecked();
    settings.PassiveEpgUpdate = chkPassiveUpdateMode_->isChecked();
    settings.EpgExpireDays = NumberOf(cbEpgExpireDays_->currentText());
    settings.StartEarlier = NumberOf(cbStartEarlier_->currentText());
    settings.StopLater = NumberOf(cbStopLater_->currentText());
    settings.WaitStartRec = NumberOf(eCTimeStartRecording_->text());
    settings.WaitShutdown = NumberOf(eCTimeShutDown_->text());
    settings.WaitHibernate = settings.WaitShutdown;
}

void TF_DVRSetup::TakeOverOperatingSystems() {
    if (cbPrimaryOs_->currentIndex() >= 0) {
        dvr_.Settings.PrimaryOS = cbPrimaryOs_->currentData().toString().toStdString();
    }
    if (cbSecondaryOs_->currentIndex() >= 0) {
        dvr_.Settings.SecondaryOS = cbSecondaryOs_->currentData().toString().toStdString();
    }
}

void TF_DVRSetup::TakeOverFlagsAndLog() {
    std::string flags;
    for (const FlagBox& flag : FlagBoxes()) {
        if (flag.box->isChecked()) {
            flags += flag.letter;
        }
    }
    dvr_.Settings.DefaultJobFlags = flags;
    dvr_.JobList().DefaultFlags = flags;
    log_.SetEnabled(chkDvrLog_->isChecked());
}

void TF_DVRSetup::TakeOverLanguage() {
    SwitchLanguage();
}

bool TF_DVRSetup::TakeOverGuide() {
    const GuideKind chosen = ChosenGuide();
    const GuideState current = hooks_.currentGuide ? hooks_.currentGuide() : GuideState{};
    const bool directMode = dvr_.Settings.TvMovieDirectMode;
    const bool keep = chosen == current.kind &&
                      (chosen != GuideKind::TvMovie || current.directMode == directMode);
    dvr_.Settings.EPG = chosen == GuideKind::TvMovie   ? "TvMovie"
                        : chosen == GuideKind::NxTvEpg ? "NxTvEpg"
                        : chosen == GuideKind::XmlTv   ? "XmlTv"
                                                       : "";
    if (keep) {
        return false;
    }
    if (chosen == GuideKind::None) {
        if (hooks_.removeGuide) {
            hooks_.removeGuide();
        }
        return false;
    }
    try {
        if (hooks_.createGuide) {
            hooks_.createGuide(chosen, ResolvePath(kGuideDatabase));
        }
        return chosen != current.kind;  // not a mere change of the direct mode
    } catch (const std::exception& error) {
        if (hooks_.removeGuide) {
            hooks_.removeGuide();
        }
        dvr_.Settings.EPG.clear();
        rbNoEpg_->setChecked(true);
        UpdateGuidePage();
        DvrError(TL("F_DvrSetup.Error.EpgInitFailed",
                    "Fehler bei EPG Initialisierung, die Einstellung wurde zurückgesetzt"),
                 kMessageSeconds, true);
        LogError(error.what());
        return false;
    }
}

void TF_DVRSetup::RefreshGuide() {
    const GuideState guide = hooks_.currentGuide ? hooks_.currentGuide() : GuideState{};
    if (guide.kind == GuideKind::None || !hooks_.refreshGuide) {
        return;
    }
    const bool direct = guide.kind == GuideKind::TvMovie && guide.directMode;
    hooks_.refreshGuide(ResolvePath(direct ? dvr_.Settings.TVMovieDB : kGuideDatabase));
}

void TF_DVRSetup::SaveSettings() {
    if (hooks_.saveSettings) {
        hooks_.saveSettings();
    }
}

}  // namespace recolino
