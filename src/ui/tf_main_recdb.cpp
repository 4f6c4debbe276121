// The main window's recordings catalogue: opening and closing it, the page "Aufnahme DB" with
// its commands, and the scan after a recording.
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <exception>
#include <functional>

#include "core/dvr.h"
#include "core/dvr_job_list.h"
#include "core/odbc_init_error.h"
#include "recdb/raw_rec_scan.h"
#include "recdb/rec_db.h"
#include "recdb/rec_texts.h"
#include "shell/dvr_dialog.h"
#include "shell/format_date_time.h"
#include "shell/log.h"
#include "shell/main_settings.h"
#include "shell/paths.h"
#include "shell/translator.h"
#include "ui/broadcast_source.h"
#include "ui/guide_broadcasts.h"
#include "ui/tf_edit_job.h"
#include "ui/tf_main.h"
#include "ui/tf_rec_view.h"

namespace recolino {

namespace {

constexpr int kLongDateWidth = 700;  ///< pixels from which the list shows seconds and full years

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

/// Runs a command on the catalogue; a failing statement is shown to the user who caused it.
void ShowingErrors(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        DvrError(error.what(), -1);
    }
}

/// The description of the channel's first broadcast starting at or after the moment that day.
DescriptionLookup DescriptionsOf(BroadcastSource* guide) {
    if (guide == nullptr) {
        return {};
    }
    return [guide](const std::string& channel, TDateTime start) {
        for (const Broadcast& broadcast : guide->BroadcastsOf(channel, DateOf(start))) {
            if (broadcast.Start >= start) {
                return broadcast.Description;
            }
        }
        return std::string();
    };
}

QStringList RowOf(const TRecording& recording, const char* dateFormat) {
    const std::string channel = recording.ChannelName().empty()
                                    ? TL("F_Main.Txt.Unknown", "unbekannt")
                                    : recording.ChannelName();
    return {ToQ(recording.Title()),
            ToQ(channel),
            ToQ(FormatDateTime(dateFormat, recording.RecStart())),
            ToQ(RecDurationText(recording.RecStart(), recording.RecEnd())),
            ToQ(RecStatusText(recording.Status())),
            ToQ(RecSizeTextOfKb(recording.SizekB()))};
}

}  // namespace

void TF_Main::OpenRecDb() {
    recDb_ = std::make_unique<TRecDB>(ResolvePath(context_.settings.RecDBFile));
    ShowRecDbPage(true);
    UpdateRecDisplay();
}

void TF_Main::OpenRecDbAtStart() {
    const MainSettings& settings = context_.settings;
    if (!settings.RecDBEnabled || settings.RecDBFile.empty() || !IsDatabaseUseEnabled()) {
        ShowRecDbPage(false);
        return;
    }
    try {
        OpenRecDb();
    } catch (const EOdbcInitError&) {
        context_.settings.RecDBEnabled = false;
        DisableDatabaseUse();
        ShowRecDbPage(false);
        LogError(TL("Dvr.Error.OdbcInit.RecDbDisabled",
                    "Datenbankzugriff konnte nicht initialisiert werden - Aufnahmeerfassung in "
                    "DB wurde deaktiviert"));
    }
}

void TF_Main::ApplyRecDbSettings() {
    if (!context_.settings.RecDBEnabled) {
        CloseRecDb();
    } else if (!recDb_ && !context_.settings.RecDBFile.empty()) {
        ShowingErrors([this] { OpenRecDb(); });
    }
}

void TF_Main::CloseRecDb() {
    ShowRecDbPage(false);
    recDb_.reset();
    lvRecs_->clear();
}

void TF_Main::ShowRecDbPage(bool visible) {
    pcMain_->setTabVisible(pcMain_->indexOf(tsRawRecs_), visible);
}

void TF_Main::SetRecordingGuide(BroadcastSource* guide) {
    guide_ = guide;
}

void TF_Main::AddNewRawRec() {
    if (!recDb_ || dvr_->JobList().Count() == 0) {
        return;
    }
    BroadcastSource* guide = guide_ != nullptr               ? guide_
                             : guideBroadcasts_->Available() ? guideBroadcasts_.get()
                                                             : nullptr;
    RawRecScan scan{context_.settings.RawRecSearchPaths, DescriptionsOf(guide)};
    scan.gaps = dvr_->LastRecordingGaps();
    try {
        recolino::AddNewRawRec(*recDb_, dvr_->JobList().Job(0), scan, dvr_->Now());
    } catch (const std::exception& error) {
        LogError(error.what());  // nobody waits at the end of a recording
    }
    UpdateRecDisplay();
}

void TF_Main::UpdateRecDisplay() {
    const int selected = SelectedRecRow();
    lvRecs_->clear();
    if (recDb_) {
        const char* dateFormat = lvRecs_->width() >= kLongDateWidth ? "ddd., dd.mm.yyyy  hh:nn:ss"
                                                                    : "ddd., dd.mm.yy  hh:nn";
        for (int i = 0; i < recDb_->Count(); ++i) {
            lvRecs_->addTopLevelItem(new QTreeWidgetItem(RowOf(recDb_->Recording(i), dateFormat)));
        }
    }
    for (int column = 0; column < lvRecs_->columnCount(); ++column) {
        lvRecs_->resizeColumnToContents(column);  // dates and titles in full
    }
    if (selected >= 0 && selected < lvRecs_->topLevelItemCount()) {
        lvRecs_->setCurrentItem(lvRecs_->topLevelItem(selected));
    }
    UpdateRecDbOptions();
}

bool TF_Main::ExecuteRecView(TRecording& recording) {
    const std::vector<std::string>& folders = context_.settings.RawRecSearchPaths;
    if (!folders.empty()) {
        RecView().SetRecordingFolder(ResolvePath(folders.front()));
    }
    return RecView().Execute(recording);
}

int TF_Main::SelectedRecRow() const {
    const QList<QTreeWidgetItem*> selected = lvRecs_->selectedItems();
    return selected.isEmpty() ? -1 : lvRecs_->indexOfTopLevelItem(selected.first());
}

void TF_Main::B_AddRecManuallyClick() {
    if (!recDb_) {
        return;
    }
    ShowingErrors([this] {
        recDb_->BeginUpdate();
        TRecording& recording = recDb_->NewRecording();
        if (!ExecuteRecView(recording)) {
            delete &recording;
        }
        recDb_->EndUpdate();
    });
    UpdateRecDisplay();
}

void TF_Main::B_EditRecClick() {
    const int row = SelectedRecRow();
    if (!recDb_ || row < 0 || row >= recDb_->Count()) {
        return;
    }
    ShowingErrors([this, row] {
        recDb_->BeginUpdate();
        ExecuteRecView(recDb_->Recording(row));
        recDb_->EndUpdate();
    });
    UpdateRecDisplay();
}

void TF_Main::B_DelRecClick() {
    const int row = SelectedRecRow();
    if (!recDb_ || row < 0 || row >= recDb_->Count()) {
        return;
    }
    ShowingErrors([this, row] { recDb_->Delete(row); });
    bCompactRecDB_->setEnabled(true);
    UpdateRecDisplay();
}

void TF_Main::B_DelAllRecsClick() {
    if (!recDb_ ||
        ShowDvrDialog(TL("F_Main.Msg.DelAllRecEntries", "Wirklich alle Einträge löschen ?"),
                      platform::DialogKind::Confirmation, platform::mbYes | platform::mbNo,
                      platform::mbYes, -1, false) != platform::mrYes) {
        return;
    }
    ShowingErrors([this] { recDb_->Clear(); });
    bCompactRecDB_->setEnabled(true);
    UpdateRecDisplay();
}

void TF_Main::B_CompactRecDBClick() {
    if (!recDb_) {
        return;
    }
    ShowingErrors([this] { recDb_->Compact(); });
    bCompactRecDB_->setEnabled(false);
    UpdateRecDisplay();
}

}  // namespace recolino
