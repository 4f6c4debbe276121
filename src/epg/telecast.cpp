#include "epg/telecast.h"

#include "shell/format_date_time.h"
#include "shell/format_settings.h"

namespace recolino {

void TTelecast::Assign(const TTelecast& source) {
    ChannelName = source.ChannelName;
    Description = source.Description;
    EndsAt = source.EndsAt;
    Title = source.Title;
    StartsAt = source.StartsAt;
}

std::string TTelecast::GetListText() const {
    return FormatDateTime(CurrentFormat().LongTimeFormat, StartsAt) + "   " + Title;
}

TTelecastList::TTelecastList() : TObjectShelf(TItemClass::Of<TTelecast>(), true) {}

TTelecastList::~TTelecastList() {
    Clear();
}

TTelecast& TTelecastList::Telecast(int index) const {
    return static_cast<TTelecast&>(*Items(index));
}

TTelecast& TTelecastList::AddTelecast() {
    return NewItem<TTelecast>();
}

void TTelecastList::FillStrings(std::vector<std::string>& lines) const {
    lines.clear();
    for (int i = 0; i < Count(); ++i)
        lines.push_back(Telecast(i).GetListText());
}

}  // namespace recolino
