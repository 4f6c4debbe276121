#include "ui/channel_box.h"

#include <QComboBox>
#include <optional>
#include <string>

#include "core/channel_table.h"
#include "ui/channel_collation.h"

namespace recolino {

namespace {

struct RememberedChannel {
    int number = -1;
    std::string name;
};

std::optional<int> NumberOfName(const ChannelTable& channels, const std::string& name) {
    for (const ChannelTable::Line& line : channels.Lines()) {
        if (line.Name == name) {
            return line.Number;
        }
    }
    return std::nullopt;
}

}  // namespace

void FillChannelBox(QComboBox& box, const ChannelTable& channels, bool namesOnly) {
    box.clear();
    for (const ChannelListEntry& entry :
         channels.FillChannelList(namesOnly, CollatedChannelOrder())) {
        box.addItem(QString::fromStdString(entry.Text), entry.Channel);
    }
}

void RefillChannelBox(QComboBox& box, const ChannelTable& channels, bool namesOnly) {
    std::optional<RememberedChannel> remembered;
    if (box.currentIndex() >= 0) {
        const int number = SelectedChannel(box);
        remembered = RememberedChannel{number, channels.ChannelNameOf(number)};
    }
    FillChannelBox(box, channels, namesOnly);
    if (box.count() > 0) {
        box.setCurrentIndex(0);
    }
    if (remembered) {
        const std::optional<int> renumbered =
            remembered->name.empty() ? std::nullopt : NumberOfName(channels, remembered->name);
        SelectChannel(box, renumbered.value_or(remembered->number));
    }
}

int SelectedChannel(const QComboBox& box) {
    return box.currentIndex() >= 0 ? box.currentData().toInt() : -1;
}

bool SelectChannel(QComboBox& box, int channel) {
    const int index = box.findData(channel);
    if (index < 0) {
        return false;
    }
    box.setCurrentIndex(index);
    return true;
}

}  // namespace recolino
