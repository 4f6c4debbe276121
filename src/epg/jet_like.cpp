#include "epg/jet_like.h"

#include <unicode/uchar.h>

namespace recolino {

namespace {

/// One character of a UTF-8 text; a byte that starts no valid sequence stands for itself.
struct Utf8Reader {
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }

    char32_t Next() {
        const auto lead = static_cast<unsigned char>(text[pos]);
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 1;
        if (length == 1 || pos + length > text.size()) {
            ++pos;
            return lead;
        }
        char32_t c = lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto follow = static_cast<unsigned char>(text[pos + i]);
            if ((follow & 0xC0) != 0x80) {
                ++pos;
                return lead;
            }
            c = (c << 6) | (follow & 0x3F);
        }
        pos += length;
        return c;
    }
};

char32_t Fold(char32_t c) {
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

/// One step of the pattern: a wildcard or a character to compare.
struct PatternItem {
    enum Kind { AnyRun, AnyOne, Literal } kind;
    char32_t folded;
};

PatternItem ReadItem(Utf8Reader& pattern, char32_t escape) {
    const char32_t c = pattern.Next();
    if (escape != 0 && c == escape && !pattern.AtEnd())
        return {PatternItem::Literal, Fold(pattern.Next())};
    if (c == '%')
        return {PatternItem::AnyRun, 0};
    if (c == '_')
        return {PatternItem::AnyOne, 0};
    return {PatternItem::Literal, Fold(c)};
}

bool OnlyRunsLeft(Utf8Reader pattern, char32_t escape) {
    while (!pattern.AtEnd()) {
        if (ReadItem(pattern, escape).kind != PatternItem::AnyRun)
            return false;
    }
    return true;
}

}  // namespace

bool JetLikeMatch(std::string_view text, std::string_view patternText, char32_t escape) {
    Utf8Reader subject{text};
    Utf8Reader pattern{patternText};
    // After a "%", a mismatch retries the rest of the pattern one character further on.
    bool haveRun = false;
    Utf8Reader runPattern, runSubject;
    while (!subject.AtEnd()) {
        if (!pattern.AtEnd()) {
            const PatternItem item = ReadItem(pattern, escape);
            if (item.kind == PatternItem::AnyRun) {
                haveRun = true;
                runPattern = pattern;
                runSubject = subject;
                continue;
            }
            Utf8Reader next = subject;
            const char32_t c = next.Next();
            if (item.kind == PatternItem::AnyOne || item.folded == Fold(c)) {
                subject = next;
                continue;
            }
        }
        if (!haveRun)
            return false;
        runSubject.Next();
        subject = runSubject;
        pattern = runPattern;
    }
    return OnlyRunsLeft(pattern, escape);
}

}  // namespace recolino
