#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "epg/xmltv_reader.h"
#include "shell/date_time.h"

namespace recolino {

/// Turns XMLTV broadcasts into guide rows. Times become local day numbers through the time
/// zone database, so a broadcast across a daylight-saving switch keeps its true length. A
/// broadcast without a (usable) stop lasts until the next one on its channel; the last of them
/// gets Duration 0. Only broadcasts that start after the last stored entry (the later of now
/// and the last stored start on their channel) are appended: XMLTV files list each channel's
/// broadcasts together, so the last row alone would not tell what the other channels have.
class XmlTvRows {
  public:
    using Execute = std::function<void(const std::string& sql)>;
    using LastStarts = std::unordered_map<std::string, TDateTime>;

    XmlTvRows(TDateTime lastEntry, LastStarts lastByChannel, Execute execute);

    void Add(XmlTvProgramme&& programme);
    /// Appends the broadcasts still waiting for a successor, with Duration 0.
    void Finish();
    int Appended() const { return appended_; }

  private:
    void Append(const XmlTvProgramme& programme, std::int64_t stop);

    TDateTime lastEntry_;
    LastStarts lastByChannel_;
    Execute execute_;
    std::map<std::string, XmlTvProgramme> waiting_;  ///< by channel: no stop given
    int appended_ = 0;
};

/// The INSERT statement of one guide row.
std::string GuideRowInsert(const std::string& channel, TDateTime start, int minutes,
                           const std::string& title, const std::string& description);

}  // namespace recolino
