#include "epg/telecast.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/format_date_time.h"
#include "shell/format_settings.h"
#include "shell/strings.h"

namespace recolino {

namespace {

/// Characters, not bytes, of a UTF-8 text.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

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

TDateTime BroadcastEnd(TDateTime start, int minutes) {
    return FromUnixSeconds(ToUnixSeconds(start) + static_cast<std::int64_t>(minutes) * 60);
}

bool IsRepeatOf(const TTelecast& later, const TTelecast& first) {
    constexpr double kOtherTimeOfDay = 0.125;    // days: 3 hours
    constexpr double kGapAfterEnd = 1.0 / 12;    // days: 2 hours
    constexpr std::size_t kOwnDescription = 80;  // characters
    const auto sameBroadcast = [&] {
        return later.Title == first.Title && later.ChannelName == first.ChannelName;
    };
    const auto otherTimeOfDay = [&] {
        return std::abs(TimeOf(later.StartsAt) - TimeOf(first.StartsAt)) > kOtherTimeOfDay;
    };
    const auto wellAfterEnd = [&] { return later.StartsAt - first.EndsAt > kGapAfterEnd; };
    const auto noOwnDescription = [&] {
        return later.Description == first.Description ||
               CharacterCount(Trim(later.Description)) < kOwnDescription;
    };
    return sameBroadcast() && otherTimeOfDay() && wellAfterEnd() && noOwnDescription();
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

std::vector<int> TTelecastList::RepeatedBroadcasts() const {
    // Only broadcasts of the same title and channel repeat each other, so each such group is
    // compared pair by pair on its own, in list order: the same result as comparing every pair
    // of the list, without the square of a list of thousands.
    std::map<std::pair<std::string_view, std::string_view>, std::vector<int>> groups;
    for (int i = 0; i < Count(); ++i)
        groups[{Telecast(i).Title, Telecast(i).ChannelName}].push_back(i);
    std::vector<int> original(static_cast<std::size_t>(Count()), -1);
    for (const auto& [key, members] : groups) {
        for (auto first = members.begin(); first != members.end(); ++first) {
            if (original[static_cast<std::size_t>(*first)] >= 0)
                continue;
            for (auto later = first + 1; later != members.end(); ++later) {
                if (original[static_cast<std::size_t>(*later)] < 0 &&
                    IsRepeatOf(Telecast(*later), Telecast(*first)))
                    original[static_cast<std::size_t>(*later)] = *first;
            }
        }
    }
    return original;
}

void TTelecastList::RemoveRepeats() {
    const std::vector<int> original = RepeatedBroadcasts();
    for (int i = Count() - 1; i >= 0; --i) {
        if (original[static_cast<std::size_t>(i)] >= 0)
            Delete(i);
    }
}

}  // namespace recolino
