#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "epg/xmltv_reader.h"
#include "shell/date_time.h"

namespace recolino {

/// Turns the broadcasts of one XMLTV file into guide rows. Times become local day numbers
/// through the time zone database, so a broadcast across a daylight-saving switch keeps its true
/// length. A broadcast without a (usable) stop lasts until the next one on its channel; the last
/// of them gets Duration 0.
///
/// XMLTV files are per-channel listings that grabbers send again and correct, so the file is
/// the truth for each channel it lists from that channel's first broadcast in it onward: the
/// stored rows of the channel from there on give way to the file's (Finish), whatever order
/// the file lists channels in and however far other channels reach. Broadcasts that started
/// already are left out, and so are those more than a year ahead (counted).
class XmlTvRows {
  public:
    using Execute = std::function<void(const std::string& sql)>;

    /// lastStoredRow: the rowid of the last row stored before this import (0: none).
    XmlTvRows(TDateTime now, std::int64_t lastStoredRow, Execute execute);

    void Add(XmlTvProgramme&& programme);
    /// Appends the broadcasts still waiting for a successor, with Duration 0, then removes the
    /// stored rows the file's replace.
    void Finish();
    int Appended() const { return appended_; }
    /// Broadcasts more than a year ahead, left out.
    int FarAhead() const { return farAhead_; }

  private:
    void Append(const XmlTvProgramme& programme, std::int64_t stop);
    void RemoveReplacedRows();

    TDateTime now_;
    std::int64_t lastStoredRow_;
    Execute execute_;
    std::map<std::string, XmlTvProgramme> waiting_;           ///< by channel: no stop given
    std::unordered_map<std::string, TDateTime> firstStarts_;  ///< the file's, by channel
    int appended_ = 0;
    int farAhead_ = 0;
};

/// The INSERT statement of one guide row.
std::string GuideRowInsert(const std::string& channel, TDateTime start, int minutes,
                           const std::string& title, const std::string& description);

}  // namespace recolino
