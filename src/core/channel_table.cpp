#include "core/channel_table.h"

#include <algorithm>

#include "shell/numbers.h"
#include "shell/strings.h"

namespace recolino {

namespace {

constexpr std::string_view kIgnoredCharacters = " :.-;!()?$#/";
constexpr std::size_t kMinCommonCharacters = 2;

std::string LineText(const ChannelTable::Line& line) {
    return IntToStr(line.Number) + "=" + line.Name;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return ToLower(a) < ToLower(b);
}

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// Whole characters (not bytes) the two texts share at their beginning.
std::size_t CommonLeadingCharacters(std::string_view a, std::string_view b) {
    auto [endA, endB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    std::size_t bytes = static_cast<std::size_t>(endA - a.begin());
    // A character that differs only in a later byte is not shared.
    while (bytes > 0 && bytes < a.size() && IsUtf8Continuation(a[bytes])) {
        --bytes;
    }
    return static_cast<std::size_t>(std::count_if(a.begin(),
                                                  a.begin() + static_cast<std::ptrdiff_t>(bytes),
                                                  [](char c) { return !IsUtf8Continuation(c); }));
}

ChannelListEntry NumberedEntry(const ChannelTable::Line& line) {
    return {Format("%5d    -    %s", line.Number, line.Name.c_str()), line.Number};
}

template <typename Lines>
auto FindNumber(Lines& lines, int number) {
    return std::find_if(lines.begin(), lines.end(),
                        [number](const ChannelTable::Line& line) { return line.Number == number; });
}

}  // namespace

std::string ChannelDefinitionText(const ChannelTable::Line& line) {
    return line.Name.empty() ? Format("%5d", line.Number)
                             : Format("%5d               (%s)", line.Number, line.Name.c_str());
}

ChannelTable::Line ReadChannelDefinition(std::string_view text) {
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        return {StrToIntDef(Trim(text), 0), {}};
    }
    const std::size_t nameEnd = std::max(open + 1, text.size() - 1);
    return {StrToIntDef(Trim(text.substr(0, open)), 0),
            Trim(text.substr(open + 1, nameEnd - open - 1))};
}

std::string NormaliseChannelName(std::string_view name) {
    std::string result = ToLower(name);
    std::erase_if(result, [](char c) { return kIgnoredCharacters.find(c) != std::string::npos; });
    return result;
}

void ChannelTable::SetChannel(int number, std::string name) {
    auto line = FindLine(number);
    if (line != lines_.end()) {
        line->Name = std::move(name);
    } else {
        lines_.push_back({number, std::move(name)});
    }
    Sort();
}

void ChannelTable::Assign(const std::vector<Line>& lines) {
    lines_.clear();
    for (const Line& line : lines) {
        if (FindLine(line.Number) == lines_.end()) {
            lines_.push_back(line);
        }
    }
    Sort();
    DropUnlistedExtras();
}

void ChannelTable::Clear() {
    lines_.clear();
    addresses_.clear();
    guideIds_.clear();
}

bool ChannelTable::SetAddress(int number, std::string address) {
    return SetExtra(addresses_, number, std::move(address));
}

bool ChannelTable::SetGuideId(int number, std::string guideId) {
    return SetExtra(guideIds_, number, std::move(guideId));
}

bool ChannelTable::SetExtra(std::map<int, std::string>& extras, int number, std::string value) {
    if (FindLine(number) == lines_.end())
        return false;
    if (value.empty())
        extras.erase(number);
    else
        extras[number] = std::move(value);
    return true;
}

void ChannelTable::DropUnlistedExtras() {
    for (auto* extras : {&addresses_, &guideIds_}) {
        std::erase_if(*extras,
                      [this](const auto& extra) { return FindLine(extra.first) == lines_.end(); });
    }
}

void ChannelTable::RemovePlaceholders() {
    std::erase_if(lines_, [](const Line& line) { return IntToStr(line.Number) == line.Name; });
    DropUnlistedExtras();
}

std::string ChannelTable::ChannelNameOf(int number) const {
    auto line = FindLine(number);
    return line != lines_.end() ? line->Name : std::string();
}

std::string ChannelTable::AddressOf(int number) const {
    auto address = addresses_.find(number);
    return address != addresses_.end() ? address->second : std::string();
}

std::unordered_map<std::string, std::string> ChannelTable::ChannelNamesByGuideId() const {
    std::unordered_map<std::string, std::string> names;
    for (const Line& line : lines_) {
        auto id = guideIds_.find(line.Number);
        if (id != guideIds_.end())
            names.try_emplace(id->second, line.Name);
    }
    return names;
}

int ChannelTable::FindChannel(std::string_view name) const {
    const std::string query = NormaliseChannelName(name);
    const Line* best = nullptr;
    std::size_t bestLength = 0;
    for (const Line& line : lines_) {
        const std::string candidate = NormaliseChannelName(line.Name);
        if (candidate == query) {
            return line.Number;
        }
        std::size_t common = CommonLeadingCharacters(candidate, query);
        if (common > bestLength) {
            best = &line;
            bestLength = common;
        }
    }
    return best != nullptr && bestLength >= kMinCommonCharacters ? best->Number : -1;
}

std::vector<ChannelListEntry> ChannelTable::FillChannelList(bool namesOnly,
                                                            const ChannelTextOrder& before) const {
    std::vector<ChannelListEntry> entries;
    entries.reserve(lines_.size());
    for (const Line& line : lines_) {
        entries.push_back(namesOnly ? ChannelListEntry{line.Name, line.Number}
                                    : NumberedEntry(line));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [&before](const auto& a, const auto& b) { return before(a.Text, b.Text); });
    return entries;
}

std::vector<ChannelListEntry> ChannelTable::FillChannelDefinitions() const {
    std::vector<ChannelListEntry> entries;
    entries.reserve(lines_.size());
    for (const Line& line : lines_) {
        entries.push_back({ChannelDefinitionText(line), line.Number});
    }
    return entries;
}

std::vector<ChannelTable::Line>::iterator ChannelTable::FindLine(int number) {
    return FindNumber(lines_, number);
}

std::vector<ChannelTable::Line>::const_iterator ChannelTable::FindLine(int number) const {
    return FindNumber(lines_, number);
}

void ChannelTable::Sort() {
    std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) {
        return LessIgnoringCase(LineText(a), LineText(b));
    });
}

}  // namespace recolino
