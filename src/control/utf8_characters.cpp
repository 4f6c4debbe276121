#include "control/utf8_characters.h"

namespace recolino {

namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

/// Bytes a sequence takes from its lead byte; 0 for a byte that cannot lead.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

/// The character at pos; an invalid sequence yields its first byte alone.
Decoded DecodeAt(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = SequenceLength(lead);
    if (length <= 1 || pos + length > text.size()) {
        return {lead, 1};
    }
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return {lead, 1};
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return {codePoint, length};
}

}  // namespace

std::vector<std::string> Utf8Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded decoded = DecodeAt(text, pos);
        characters.emplace_back(text.substr(pos, decoded.length));
        pos += decoded.length;
    }
    return characters;
}

std::optional<char32_t> SingleCharacter(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const Decoded decoded = DecodeAt(text, 0);
    if (decoded.length != text.size()) {
        return std::nullopt;
    }
    return decoded.codePoint;
}

}  // namespace recolino
