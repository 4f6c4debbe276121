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
};

}  // namespace recolino
