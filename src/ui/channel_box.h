#pragma once

class QComboBox;

namespace recolino {

class ChannelTable;

/// Fills a channel box from the channel table; each entry carries its channel number.
void FillChannelBox(QComboBox& box, const ChannelTable& channels, bool namesOnly);

/// Refills the box after the table may have changed, keeping the chosen channel: the first
/// entry is selected, then the entry of the remembered name's (new) number, or of the
/// remembered number when the name is no longer in the table.
void RefillChannelBox(QComboBox& box, const ChannelTable& channels, bool namesOnly);

/// The channel number of the selected entry, or -1 when none is selected.
int SelectedChannel(const QComboBox& box);
/// Selects the entry of that number; false (selection unchanged) when there is none.
bool SelectChannel(QComboBox& box, int channel);

}  // namespace recolino
