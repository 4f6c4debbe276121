#pragma once

#include <cstdint>
#include <string>

#include "recdb/rec_files.h"
#include "shell/date_time.h"
#include "shell/object_shelf.h"

namespace recolino {

class TRecDB;

/// Processing states of a recording, as stored in the catalogue.
inline constexpr int kRecStatusUnprocessed = 0;
inline constexpr int kRecStatusDone = 1;
inline constexpr int kRecStatusArchived = 2;
inline constexpr int kRecStatusDamaged = 3;
inline constexpr int kRecStatusDeleted = 4;

/// One catalogued recording. Every setter stores the value and reports the change to the
/// catalogue it lies in, which writes it to the database at once or when its update bracket
/// closes. The file list is edited in place without a report: every editing path sets a
/// property after the files, and that change carries the files along.
class TRecording : public TShelfItem {
  public:
    /// recId -1: not stored yet.
    explicit TRecording(int recId = -1) : recId_(recId) {}

    const std::string& ChannelName() const { return channelName_; }
    void SetChannelName(std::string value);
    const std::string& Description() const { return description_; }
    void SetDescription(std::string value);
    const std::string& Title() const { return title_; }
    void SetTitle(std::string value);
    TDateTime RecStart() const { return recStart_; }
    void SetRecStart(TDateTime value);
    TDateTime RecEnd() const { return recEnd_; }
    void SetRecEnd(TDateTime value);
    /// RecEnd while no change time has been stored.
    TDateTime LastChange() const { return lastChange_ == 0 ? recEnd_ : lastChange_; }
    void SetLastChange(TDateTime value);
    /// Kilobytes of 1000 bytes; 64 bits, as recordings of many gigabytes are common.
    std::int64_t SizekB() const { return sizekB_; }
    void SetSizekB(std::int64_t value);
    int Status() const { return status_; }
    void SetStatus(int value);
    TRecFiles& Files() { return files_; }
    const TRecFiles& Files() const { return files_; }
    void SetFiles(TRecFiles value);
    int RecId() const { return recId_; }

    /// Copies every property but RecId (LastChange as read), then reports one change.
    virtual void Assign(const TRecording& source);

  private:
    friend class TRecDB;

    void Changed();

    int recId_;
    std::string channelName_;
    std::string description_;
    std::string title_;
    TDateTime recStart_ = 0;
    TDateTime recEnd_ = 0;
    TDateTime lastChange_ = 0;
    std::int64_t sizekB_ = 0;
    int status_ = kRecStatusUnprocessed;
    TRecFiles files_;
};

}  // namespace recolino
