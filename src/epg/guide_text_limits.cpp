#include "epg/guide_text_limits.h"

namespace recolino {

namespace {

bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

}  // namespace

std::string_view Utf8Prefix(std::string_view text, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i]) && chars++ == maxChars)
            return text.substr(0, i);
    }
    return text;
}

std::string_view WithoutBrokenTail(std::string_view text) {
    std::size_t lead = text.size();
    while (lead > 0 && !StartsCharacter(text[lead - 1]))
        --lead;
    if (lead == 0)
        return text;
    const auto first = static_cast<unsigned char>(text[lead - 1]);
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    return text.size() - (lead - 1) < length ? text.substr(0, lead - 1) : text;
}

std::string_view Utf8PrefixBytes(std::string_view text, std::size_t maxBytes) {
    return text.size() <= maxBytes ? text : WithoutBrokenTail(text.substr(0, maxBytes));
}

}  // namespace recolino
