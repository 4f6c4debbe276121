#pragma once

#include <memory>
#include <string>
#include <vector>

#include "recdb/recording.h"
#include "shell/object_shelf.h"

namespace recolino {

class DbConnection;

/// The recordings catalogue: the recordings in the order of their rows, kept in step with the
/// table Recordings of its own database file. A change is written at once, or when the
/// outermost update bracket closes. Lives on the user-interface thread only.
class TRecDB : public TObjectShelf {
  public:
    /// Opens the file (loading the recordings and marking damaged ones) or creates it with an
    /// empty table, also in place of a file that is no database (set aside, logged). Any
    /// other failure throws EOdbcInitError; its cause is logged.
    explicit TRecDB(std::string file);
    /// Frees the recordings; their rows stay.
    ~TRecDB() override;

    /// A new recording at the end of the catalogue, reported as changed at once.
    TRecording& NewRecording(int recId = -1);
    /// Takes a free recording in and reports it as changed.
    virtual void AddRecording(TRecording* recording);
    TRecording& Recording(int index) const;

    /// Deletes the recording's row (when it has one) and frees it.
    void Delete(int index) override;
    /// Deletes every row.
    void Clear() override;
    void EndUpdate() override;
    void RemoveRef(TShelfItem* item, int index) override;

    /// Rewrites the file without free space; the recordings in memory stay as they are.
    /// Throws DbError (the connection is made again all the same).
    void Compact();

    const std::string& DbFile() const { return dbFile_; }
    bool IsPending(const TRecording& recording) const;

  private:
    friend class TRecording;

    void Open();
    /// False when the file was no database and has been set aside: a new one is to be made.
    bool OpenExisting();
    void LoadAll();
    void CheckDamaged();
    void Changed(TRecording& recording);
    void SaveRecording(TRecording& recording);
    void InsertRecording(TRecording& recording);
    void UpdateRecording(TRecording& recording);

    std::string dbFile_;
    std::unique_ptr<DbConnection> database_;
    std::vector<TRecording*> pending_;  ///< changed inside an update bracket, each once
    bool loading_ = false;
};

/// True when the catalogue file's table Recordings has no rows. Reads without changing the
/// file; throws DbError when it is no catalogue.
bool CatalogueIsEmpty(const std::string& file);

}  // namespace recolino
