// The CMOS profile dialog's dump files: save, compare, restore, and the current values at the
// profile's addresses.
#include <QPlainTextEdit>

#include "core/recorder_steps.h"
#include "shell/dvr_dialog.h"
#include "shell/strings.h"
#include "shell/translator.h"
#include "ui/tf_csgui.h"
#include "ui/user_prompts.h"

namespace recolino {

FileRequest DumpFileRequest(std::string title, bool save) {
    return {
        std::move(title),
        TL("F_CSGUI.Txt.CmosFileFilter", "CMOS-Dateien|*.cms|Textdateien|*.txt|Alle Dateien|*.*"),
        save, "cms"};
}

FileRequest CompareWithRequest() {
    return DumpFileRequest(TL("F_CSGUI.Txt.CompareWith", "Vergleichen mit..."));
}

std::optional<std::string> TF_CSGUI::AskForFile(const FileRequest& request) {
    return context_.prompts.ChooseFile(this, request);
}

std::optional<CmosBytes> TF_CSGUI::ReadDumpOrComplain(const std::string& path) {
    std::optional<CmosBytes> dump = ReadCmosDumpFile(path);
    if (!dump) {
        DvrError(TL("F_CSGUI.Error.InvalidCmosFile", "Dies ist keine gültige CMOS-Datei !"), -1);
    }
    return dump;
}

std::optional<CmosBytes> TF_CSGUI::LiveBytesOrComplain() {
    std::optional<CmosBytes> live = ReadAllCmos(context_.cmos);
    if (!live) {
        DvrError(TL("DVR.Error.AccessingCMOS", "Fehler beim Zugriff auf das CMOS !"), -1);
    }
    return live;
}

void TF_CSGUI::ShowResults(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) {
        text << QString::fromStdString(line);
    }
    mResults_->setPlainText(text.join(QLatin1Char('\n')));
}

void TF_CSGUI::B_SaveCMOSClick() {
    const std::optional<std::string> path =
        AskForFile(DumpFileRequest(TL("F_CSGUI.Txt.SaveCmos", "CMOS speichern"), true));
    if (!path) {
        return;
    }
    const std::optional<CmosBytes> live = LiveBytesOrComplain();
    if (live && !WriteCmosDumpFile(*path, *live)) {
        DvrError(FormatText(TL("F_CSGUI.Error.FileNotSaved",
                               "Die Datei %s konnte nicht gespeichert werden."),
                            {*path}),
                 -1);
    }
}

void TF_CSGUI::B_CompareClick() {
    const std::optional<std::string> path = AskForFile(CompareWithRequest());
    if (!path) {
        return;
    }
    const std::optional<CmosBytes> file = ReadDumpOrComplain(*path);
    if (!file) {
        return;
    }
    if (const std::optional<CmosBytes> live = LiveBytesOrComplain()) {
        ShowResults(CompareCmosLines(*live, *file));
    }
}

void TF_CSGUI::B_LoadCMOSClick() {
    const std::optional<std::string> path =
        AskForFile(DumpFileRequest(TL("F_CSGUI.Txt.LoadBackup", "CMOS-Backup laden")));
    if (path) {
        const std::optional<CmosBytes> backup = ReadDumpOrComplain(*path);
        if (!backup) {
            return;
        }
        if (RestoreCmosDump(context_.cmos, *backup)) {
            ShowDvrDialog(
                TL("F_CSGUI.Msg.CMOSBackupRestored", "CMOS-Backup wurde wiederhergestellt"),
                platform::DialogKind::Information, platform::mbOK, platform::mbOK, -1, false);
        } else {
            DvrError(TL("DVR.Error.AccessingCMOS", "Fehler beim Zugriff auf das CMOS !"), -1);
        }
    }
    FormShow();
}

void TF_CSGUI::B_currentValsClick() {
    const std::optional<CmosBytes> live = LiveBytesOrComplain();
    if (!live) {
        return;
    }
    const TCmosProfile& p = context_.bios.CmosProfiles().Selected;
    std::vector<std::string> lines{TL("F_CSGUI.Txt.Results1", "Werte der aktuellen"),
                                   TL("F_CSGUI.Txt.Results2", "Adressen:"), ""};
    const auto add = [&](int address) {
        if (address >= 0 && address < kCmosSize) {
            lines.push_back(Format("%d: %d", address, (*live)[address]));
        }
    };
    add(p.DayAddress);
    add(p.HourAddress);
    add(p.MinuteAddress);
    add(p.SecondAddress);
    add(p.ChecksumHighAddress);
    add(p.ChecksumLowAddress);
    if (p.EnableAddress > 0) {
        add(p.EnableAddress);
    }
    ShowResults(lines);
}

}  // namespace recolino
