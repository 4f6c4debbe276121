#pragma once

#include <string>
#include <vector>

#include "shell/date_time.h"
#include "shell/object_shelf.h"

namespace recolino {

/// One broadcast of the programme guide.
class TTelecast : public TShelfItem {
  public:
    std::string Title;
    std::string Description;       ///< line breaks as CR LF
    std::string ShortDescription;  ///< the same text for the guide's own table
    TDateTime StartsAt = 0;
    TDateTime EndsAt = 0;
    std::string ChannelName;  ///< as the guide stores it

    /// Copies everything but ShortDescription.
    virtual void Assign(const TTelecast& source);
    /// Start in the long time format, three blanks, title.
    std::string GetListText() const;
};

/// The local end of a broadcast that starts at the local moment start and lasts the elapsed
/// minutes: across a daylight-saving switch the clock on the wall moves an hour more or less
/// than the minutes do (01:30 plus 60 minutes is 03:30 on the March night, 02:30 on others).
TDateTime BroadcastEnd(TDateTime start, int minutes);

/// A repeat is the same title on the same channel (compared exactly), at another time of day
/// (more than 3 hours apart), more than 2 hours after the first one ended, and without a
/// different description of its own of 80 characters or more. So a daily series at the same
/// hour is no repeat, a late-night rerun of an evening broadcast is.
bool IsRepeatOf(const TTelecast& later, const TTelecast& first);

/// Telecasts in the order the query gave them; owns them.
class TTelecastList : public TObjectShelf {
  public:
    TTelecastList();
    ~TTelecastList() override;

    TTelecast& Telecast(int index) const;
    /// A new telecast at the end of the list.
    TTelecast& AddTelecast();
    /// Replaces lines with one GetListText line per telecast.
    void FillStrings(std::vector<std::string>& lines) const;
    /// Drops the repeats of earlier broadcasts from a list in start order (IsRepeatOf).
    void RemoveRepeats();
    /// For each broadcast, the index of the earlier one it repeats, or -1: what
    /// RemoveRepeats drops.
    std::vector<int> RepeatedBroadcasts() const;
};

}  // namespace recolino
