#include "recdb/rec_db.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/odbc_init_error.h"
#include "epg/db_connection.h"
#include "epg/db_error.h"
#include "epg/db_utilities.h"
#include "epg/sql_literals.h"
#include "recdb/file_facts.h"
#include "recdb/rec_texts.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE Recordings(RecID AutoIncrement,ChannelName string(50),LastChange DateTime,"
    "RecStart DateTime,RecEnd DateTime,Title string,Description memo,Status integer,"
    "SizekB integer,Files memo,PRIMARY KEY (RecID))";

std::string Quoted(const std::string& text) {
    return "'" + SqlEscape(text) + "'";
}

/// A recording whose files are gone or changed: any missing file after the first, or any file
/// of another size than stored. A single missing file alone is no damage.
bool FilesLookDamaged(const TRecFiles& files) {
    bool earlierExisted = false;
    for (int i = 0; i < files.Count(); ++i) {
        const std::optional<std::int64_t> size = PlainFileSize(files.FileNameAt(i));
        if ((i > 0 && !earlierExisted) || (earlierExisted && !size) ||
            (size && *size != files.FileSizeAt(i))) {
            return true;
        }
        earlierExisted = earlierExisted || size.has_value();
    }
    return false;
}

}  // namespace

TRecDB::TRecDB(std::string file)
    : TObjectShelf(TItemClass::Of<TRecording>(), true), dbFile_(std::move(file)) {
    try {
        Open();
    } catch (const std::exception& error) {
        TObjectShelf::Clear();
        LogError(error.what());
        throw EOdbcInitError(TL("Dvr.Error.OdbcInit", "Fehler bei DB-Treiber Initialisierung"));
    }
}

TRecDB::~TRecDB() {
    pending_.clear();
    TObjectShelf::Clear();  // frees without deleting rows
}

void TRecDB::Open() {
    if (FileExists(dbFile_) && OpenExisting())
        return;
    ForceDirectories(ExtractFileDir(dbFile_));
    if (!CreateAccessDatabase("Recordings DataBase", "Recordings DataBase created by Recolino",
                              dbFile_)) {
        throw DbError("cannot create " + dbFile_);
    }
    database_ = std::make_unique<DbConnection>(dbFile_, DbAccess::ReadWrite);
    database_->Execute(kCreateTable);
}

bool TRecDB::OpenExisting() {
    try {
        database_ = std::make_unique<DbConnection>(dbFile_, DbAccess::ReadWrite);
    } catch (const DbNotADatabase& error) {
        // An old Access catalogue or garbage has been set aside (logged): a new catalogue
        // starts in this run.
        if (error.MovedTo().empty())
            throw;
        return false;
    }
    LoadAll();
    CheckDamaged();
    return true;
}

void TRecDB::LoadAll() {
    loading_ = true;
    DbQuery rows = database_->Query("SELECT * FROM Recordings;");
    while (rows.Next()) {
        TRecording& recording = NewRecording(static_cast<int>(rows.Field("RecID").AsInteger()));
        recording.SetChannelName(rows.Field("ChannelName").AsText());
        recording.SetDescription(rows.Field("Description").AsText());
        recording.Files().SetText(rows.Field("Files").AsText());
        recording.SetLastChange(rows.Field("LastChange").AsFloat());
        recording.SetRecEnd(rows.Field("RecEnd").AsFloat());
        recording.SetRecStart(rows.Field("RecStart").AsFloat());
        recording.SetSizekB(rows.Field("SizekB").AsInteger());
        recording.SetStatus(static_cast<int>(rows.Field("Status").AsInteger()));
        recording.SetTitle(rows.Field("Title").AsText());
    }
    loading_ = false;
}

void TRecDB::CheckDamaged() {
    BeginUpdate();
    for (int i = 0; i < Count(); ++i) {
        TRecording& recording = Recording(i);
        if (recording.Status() != kRecStatusUnprocessed ||
            Trim(recording.Files().GetText()).empty() || !FilesLookDamaged(recording.Files())) {
            continue;
        }
        recording.SetStatus(kRecStatusDamaged);
        LogError(FormatText(
            TL("DVR.RecDB.Error.RecPossiblyDamaged",
               "RecDB: Aufnahme %s möglicherweise beschädigt - Dateien fehlen oder haben falsche "
               "Größe"),
            {QuotedShortTitle(recording.Title())}));
    }
    EndUpdate();
}

TRecording& TRecDB::NewRecording(int recId) {
    TRecording& recording = NewItem<TRecording>(recId);
    Changed(recording);
    return recording;
}

void TRecDB::AddRecording(TRecording* recording) {
    Add(recording);
    Changed(*recording);
}

TRecording& TRecDB::Recording(int index) const {
    return static_cast<TRecording&>(*Items(index));
}

void TRecDB::Changed(TRecording& recording) {
    if (loading_) {
        return;
    }
    if (UpdateCount() == 0) {
        SaveRecording(recording);
    } else if (!IsPending(recording)) {
        pending_.push_back(&recording);
    }
}

bool TRecDB::IsPending(const TRecording& recording) const {
    return std::find(pending_.begin(), pending_.end(), &recording) != pending_.end();
}

void TRecDB::EndUpdate() {
    TObjectShelf::EndUpdate();
    if (UpdateCount() > 0) {
        return;
    }
    while (!pending_.empty()) {
        SaveRecording(*pending_.front());  // takes it off the list
    }
}

void TRecDB::RemoveRef(TShelfItem* item, int index) {
    // During an item's destruction only its TShelfItem part is left: compare addresses only.
    std::erase_if(pending_, [item](const TRecording* recording) {
        return static_cast<const TShelfItem*>(recording) == item;
    });
    TObjectShelf::RemoveRef(item, index);
}

void TRecDB::SaveRecording(TRecording& recording) {
    std::erase(pending_, &recording);
    if (recording.RecId() < 0) {
        InsertRecording(recording);
    } else {
        UpdateRecording(recording);
    }
}

void TRecDB::InsertRecording(TRecording& recording) {
    database_->Execute(
        "INSERT INTO Recordings "
        "(ChannelName,LastChange,RecStart,RecEnd,Title,Description,Status,SizekB,Files) VALUES (" +
        Quoted(recording.ChannelName()) + "," + SqlDateTime(recording.LastChange()) + "," +
        SqlDateTime(recording.RecStart()) + "," + SqlDateTime(recording.RecEnd()) + "," +
        Quoted(recording.Title()) + "," + Quoted(recording.Description()) + "," +
        IntToStr(recording.Status()) + "," + IntToStr(recording.SizekB()) + "," +
        Quoted(recording.Files().GetText()) + ");");
    DbQuery last = database_->Query("SELECT LAST(RecId) AS LastRecId FROM Recordings");
    if (last.Next()) {
        recording.recId_ = static_cast<int>(last.Field("LastRecId").AsInteger());
    }
}

void TRecDB::UpdateRecording(TRecording& recording) {
    database_->Execute("UPDATE Recordings SET ChannelName = " + Quoted(recording.ChannelName()) +
                       "," + "LastChange = " + SqlDateTime(recording.LastChange()) + "," +
                       "RecStart = " + SqlDateTime(recording.RecStart()) + "," +
                       "RecEnd = " + SqlDateTime(recording.RecEnd()) + "," +
                       "Title = " + Quoted(recording.Title()) + "," +
                       "Description = " + Quoted(recording.Description()) + "," +
                       "Status = " + IntToStr(recording.Status()) + "," +
                       "SizekB = " + IntToStr(recording.SizekB()) + "," +
                       "Files = " + Quoted(recording.Files().GetText()) + " " +
                       "WHERE RecID = " + IntToStr(recording.RecId()) + ";");
}

void TRecDB::Delete(int index) {
    const int recId = Recording(index).RecId();
    if (recId != -1) {
        database_->Execute("DELETE FROM Recordings WHERE RecID=" + IntToStr(recId));
    }
    TObjectShelf::Delete(index);
}

void TRecDB::Clear() {
    while (Count() > 0) {
        Delete(0);
    }
}

void TRecDB::Compact() {
    database_.reset();
    std::exception_ptr failure;
    try {
        CompactAccessDatabase(dbFile_);
    } catch (const DbError&) {
        failure = std::current_exception();
    }
    database_ = std::make_unique<DbConnection>(dbFile_, DbAccess::ReadWrite);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

bool CatalogueIsEmpty(const std::string& file) {
    DbConnection database(file, DbAccess::ReadOnly);
    DbQuery rows = database.Query("SELECT COUNT(*) AS Recs FROM Recordings");
    return rows.Next() && rows.Field("Recs").AsInteger() == 0;
}

}  // namespace recolino
