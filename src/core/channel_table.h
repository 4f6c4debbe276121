#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace recolino {

/// One entry of a channel box: the text shown and the channel number it stands for.
struct ChannelListEntry {
    std::string Text;
    int Channel = 0;
};

/// Whether the first channel box text sorts before the second. The user's language decides
/// (umlauts among their letters), so the order is given by the user interface.
using ChannelTextOrder = std::function<bool(const std::string&, const std::string&)>;

/// The tuner program's channel numbers and their names. Kept sorted by the line text
/// "number=name" compared case-insensitively (so channel 10 comes before channel 2), which is
/// also the order the settings file stores and the name matching walks.
class ChannelTable {
  public:
    struct Line {
        int Number = 0;
        std::string Name;  ///< may be empty
    };

    /// Sets the name of a channel, adding it when new; the table stays sorted.
    void SetChannel(int number, std::string name);
    /// Replaces the whole table (the channel definition dialog writes it back this way). A
    /// number listed twice keeps its first name, as the settings file read back would. Stream
    /// addresses and guide ids of numbers no longer listed go with them.
    void Assign(const std::vector<Line>& lines);
    void Clear();
    /// Sets a listed channel's stream address or guide id (empty removes it); false when the
    /// number is not listed.
    bool SetAddress(int number, std::string address);
    bool SetGuideId(int number, std::string guideId);
    /// Drops placeholder lines of older versions, whose name is just their number.
    void RemovePlaceholders();

    const std::vector<Line>& Lines() const { return lines_; }
    bool Empty() const { return lines_.empty(); }

    /// The name stored under the number; empty when absent.
    std::string ChannelNameOf(int number) const;
    /// Stream addresses and guide ids by channel number; only listed numbers appear.
    const std::map<int, std::string>& Addresses() const { return addresses_; }
    const std::map<int, std::string>& GuideIds() const { return guideIds_; }
    /// The stream address stored under the number; empty when absent.
    std::string AddressOf(int number) const;
    /// Channel names by guide id, for guides that name channels by id; of channels sharing an
    /// id the first in table order wins.
    std::unordered_map<std::string, std::string> ChannelNamesByGuideId() const;
    /// The channel whose name matches the given one, or -1. An exact match after normalising
    /// wins; otherwise the entry sharing the longest beginning (at least two characters, the
    /// first one in table order on ties).
    int FindChannel(std::string_view name) const;

    /// Entries for a channel box, sorted by their text in the given order (stable: equal texts
    /// keep table order): names only, or "%5d    -    %s".
    std::vector<ChannelListEntry> FillChannelList(bool namesOnly,
                                                  const ChannelTextOrder& before) const;
    /// Entries for the channel definition dialog in table order (ChannelDefinitionText).
    std::vector<ChannelListEntry> FillChannelDefinitions() const;

  private:
    std::vector<Line>::iterator FindLine(int number);
    std::vector<Line>::const_iterator FindLine(int number) const;
    void Sort();
    bool SetExtra(std::map<int, std::string>& extras, int number, std::string value);
    void DropUnlistedExtras();

    std::vector<Line> lines_;
    std::map<int, std::string> addresses_;
    std::map<int, std::string> guideIds_;
};

/// A channel definition entry: "%5d               (%s)", or the number alone ("%5d") for a
/// channel without a name, so that entries sort by number.
std::string ChannelDefinitionText(const ChannelTable::Line& line);
/// Reads an entry back: with a "(", the number before it and the name up to the last
/// character (the closing parenthesis); otherwise the number alone. Both trimmed; a number that
/// is not a whole number reads as 0.
ChannelTable::Line ReadChannelDefinition(std::string_view text);

/// Lower-cases the name and removes blanks and the characters ":.-;!()?$#/", so that names
/// written differently by guides and users compare equal.
std::string NormaliseChannelName(std::string_view name);

}  // namespace recolino
