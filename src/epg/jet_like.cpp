#include "epg/jet_like.h"

#include <unicode/uchar.h>
#include <unicode/uset.h>

#include <algorithm>
#include <cstring>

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

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// How rarely a folded character occurs in German text; higher is rarer. Letters by their
/// frequency, blanks commonest, other ASCII fairly common, everything else (umlauts) rare.
int Rarity(char32_t c) {
    static constexpr std::string_view kCommonFirst = "enisratdhulcgmobwfkzpvjyxq";
    if (c == ' ')
        return 0;
    if (const auto rank = kCommonFirst.find(static_cast<char>(c));
        c < 0x80 && rank != std::string_view::npos)
        return static_cast<int>(rank) + 1;
    return c < 0x80 ? 10 : 40;
}

/// Every code point whose case folding is the folded character.
std::vector<char32_t> CaseForms(char32_t folded) {
    UErrorCode error = U_ZERO_ERROR;
    USet* set = uset_openEmpty();
    uset_add(set, static_cast<UChar32>(folded));
    uset_closeOver(set, USET_CASE_INSENSITIVE);
    std::vector<char32_t> forms;
    for (int32_t i = 0; i < uset_getItemCount(set); ++i) {
        UChar32 first = 0;
        UChar32 last = 0;
        if (uset_getItem(set, i, &first, &last, nullptr, 0, &error) != 0)
            continue;  // a string, not a single character
        for (UChar32 c = first; c <= last; ++c) {
            if (Fold(static_cast<char32_t>(c)) == folded)
                forms.push_back(static_cast<char32_t>(c));
        }
    }
    uset_close(set);
    if (forms.empty())
        forms.push_back(folded);
    return forms;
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

JetLikePattern::JetLikePattern(std::string_view pattern, char32_t escape)
    : pattern_(pattern), escape_(escape) {
    std::vector<PatternItem> items;
    for (Utf8Reader reader{pattern}; !reader.AtEnd();)
        items.push_back(ReadItem(reader, escape));
    const auto isRun = [](const PatternItem& item) { return item.kind == PatternItem::AnyRun; };
    const auto firstLiteral = std::find_if_not(items.begin(), items.end(), isRun);
    const auto lastLiteral = std::find_if_not(items.rbegin(), items.rend(), isRun).base();
    if (firstLiteral == items.begin() || lastLiteral == items.end() ||
        !std::all_of(firstLiteral, lastLiteral,
                     [](const PatternItem& item) { return item.kind == PatternItem::Literal; }))
        return;
    literalSearch_ = true;
    for (auto item = firstLiteral; item < lastLiteral; ++item)
        folded_.push_back(item->folded);
    if (folded_.empty())
        return;
    anchor_ = static_cast<std::size_t>(
        std::max_element(folded_.begin(), folded_.end(),
                         [](char32_t a, char32_t b) { return Rarity(a) < Rarity(b); }) -
        folded_.begin());
    for (const char32_t form : CaseForms(folded_[anchor_])) {
        anchorForms_.push_back({});
        AppendUtf8(anchorForms_.back().bytes, form);
    }
}

bool JetLikePattern::Matches(std::string_view text) const {
    if (!literalSearch_)
        return JetLikeMatch(text, pattern_, escape_);
    return folded_.empty() || FindLiteral(text);
}

bool JetLikePattern::FindLiteral(std::string_view text) const {
    // The next occurrence of each distinct last byte of the anchor's forms, in text order.
    struct Stream {
        unsigned char byte;
        const char* next;
    };
    std::vector<Stream> streams;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const AnchorForm& form : anchorForms_) {
        const auto byte = static_cast<unsigned char>(form.bytes.back());
        if (std::none_of(streams.begin(), streams.end(),
                         [byte](const Stream& stream) { return stream.byte == byte; }))
            streams.push_back(
                {byte, static_cast<const char*>(std::memchr(begin, byte, text.size()))});
    }
    for (;;) {
        Stream* first = nullptr;
        for (Stream& stream : streams) {
            if (stream.next != nullptr && (first == nullptr || stream.next < first->next))
                first = &stream;
        }
        if (first == nullptr)
            return false;
        if (LiteralAt(text, static_cast<std::size_t>(first->next - begin)))
            return true;
        const char* from = first->next + 1;
        first->next = static_cast<const char*>(
            std::memchr(from, first->byte, static_cast<std::size_t>(end - from)));
    }
}

bool JetLikePattern::LiteralAt(std::string_view text, std::size_t anchorLast) const {
    std::size_t start = std::string_view::npos;
    for (const AnchorForm& form : anchorForms_) {
        const std::size_t length = form.bytes.size();
        if (anchorLast + 1 >= length &&
            text.compare(anchorLast + 1 - length, length, form.bytes) == 0) {
            start = anchorLast + 1 - length;
            break;
        }
    }
    if (start == std::string_view::npos)
        return false;
    // Back to the literal's first character, then compare it forward, folded.
    for (std::size_t i = 0; i < anchor_; ++i) {
        if (start == 0)
            return false;
        --start;
        for (int steps = 0;
             start > 0 && steps < 3 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80;
             ++steps)
            --start;
    }
    Utf8Reader reader{text, start};
    for (const char32_t expected : folded_) {
        if (reader.AtEnd() || Fold(reader.Next()) != expected)
            return false;
    }
    return true;
}

}  // namespace recolino
