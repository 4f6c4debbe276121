#include "epg/jet_like.h"

#include <unicode/uchar.h>
#include <unicode/uset.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

/// Rarity of one byte of a character's UTF-8 form: the lead bytes of letters beyond ASCII
/// are shared by many of them, so only the last byte tells the character.
int ByteRarity(char32_t folded, std::size_t index, std::size_t length) {
    return index + 1 == length ? Rarity(folded) : 1;
}

/// The distinct bytes at one place of equally long forms.
std::string BytesAt(const std::vector<std::string>& forms, std::size_t index) {
    std::string bytes;
    for (const std::string& form : forms) {
        if (bytes.find(form[index]) == std::string::npos)
            bytes += form[index];
    }
    return bytes;
}

/// The reader, walking from the start of the text, stops at this place: no complete UTF-8
/// sequence begun before it covers it.
bool IsCharacterStart(std::string_view text, std::size_t place) {
    if ((static_cast<unsigned char>(text[place]) & 0xC0) != 0x80)
        return true;
    for (std::size_t lead = place; lead > 0 && place - lead < 3;) {
        --lead;
        if ((static_cast<unsigned char>(text[lead]) & 0xC0) != 0x80) {
            Utf8Reader reader{text, lead};
            reader.Next();
            return reader.pos <= place;
        }
    }
    return true;
}

/// The byte at this place starts no valid sequence and so is read as a character of its own.
bool StandsAlone(std::string_view text, std::size_t place) {
    Utf8Reader reader{text, place};
    reader.Next();
    return reader.pos == place + 1 && IsCharacterStart(text, place);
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
    PrepareProbes();
}

void JetLikePattern::PrepareProbes() {
    struct Candidate {
        ByteProbe probe;
        int rarity;
    };
    std::vector<Candidate> candidates;
    std::size_t offset = 0;
    for (const char32_t c : folded_) {
        std::string own;
        AppendUtf8(own, c);
        std::vector<std::string> sameLength;
        for (const char32_t form : CaseForms(c)) {
            std::string bytes;
            AppendUtf8(bytes, form);
            if (bytes.size() == own.size())
                sameLength.push_back(bytes);
            else if (otherLengthLastBytes_.find(bytes.back()) == std::string::npos)
                otherLengthLastBytes_ += bytes.back();
            if (form >= 0x80 && form <= 0xFF &&
                loneBytes_.find(static_cast<char>(form)) == std::string::npos)
                loneBytes_ += static_cast<char>(form);
        }
        for (std::size_t i = 0; i < own.size(); ++i) {
            const std::string bytes = BytesAt(sameLength, i);
            const auto first = static_cast<unsigned char>(bytes[0]);
            ByteProbe probe{offset + i, first, 0};
            if (bytes.size() == 2 && (first ^ static_cast<unsigned char>(bytes[1])) == 0x20)
                probe = {offset + i, static_cast<unsigned char>(first | 0x20), 0x20};
            else if (bytes.size() != 1)
                continue;  // no single comparison fits every form here
            candidates.push_back({probe, ByteRarity(c, i, own.size())});
        }
        offset += own.size();
    }
    literalBytes_ = offset;
    if (candidates.empty())
        return;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.rarity > b.rarity; });
    probes_[0] = candidates[0].probe;
    probes_[1] = candidates[candidates.size() > 1 ? 1 : 0].probe;
    probeSearch_ = true;
}

bool JetLikePattern::Matches(std::string_view text) const {
    if (!literalSearch_)
        return JetLikeMatch(text, pattern_, escape_);
    if (folded_.empty())
        return true;
    if (probeSearch_) {
        if (ProbeLiteral(text))
            return true;
        if (!HasFormsProbesMiss(text))
            return false;
    }
    return JetLikeMatch(text, pattern_, escape_);
}

bool JetLikePattern::ProbeLiteral(std::string_view text) const {
    if (text.size() < literalBytes_)
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t lastStart = text.size() - literalBytes_;
    std::size_t start = 0;
#if defined(__SSE2__)
    const std::size_t reach = std::max(probes_[0].offset, probes_[1].offset);
    const auto splat = [](unsigned char byte) { return _mm_set1_epi8(static_cast<char>(byte)); };
    const __m128i value0 = splat(probes_[0].value), mask0 = splat(probes_[0].mask);
    const __m128i value1 = splat(probes_[1].value), mask1 = splat(probes_[1].mask);
    // Bit i: both probes fit at place from + i of these bytes (the text, or a copy of it).
    const auto fitting = [&](const unsigned char* at, std::size_t from) {
        const __m128i at0 =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + from + probes_[0].offset));
        const __m128i at1 =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + from + probes_[1].offset));
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(at0, mask0), value0),
                                            _mm_cmpeq_epi8(_mm_or_si128(at1, mask1), value1))));
    };
    const auto literalAtOneOf = [&](unsigned places, std::size_t from) {
        for (; places != 0; places &= places - 1) {
            const std::size_t place = from + static_cast<std::size_t>(std::countr_zero(places));
            if (place <= lastStart && LiteralStartsAt(text, place))
                return true;
        }
        return false;
    };
    if (text.size() >= 16 + reach) {
        // Sixteen places at a time while both probes' loads stay inside the text, then the
        // rest in one step that ends at the text's end, the places already done left out.
        for (; start + 16 + reach <= text.size(); start += 16) {
            if (literalAtOneOf(fitting(bytes, start), start))
                return true;
        }
        const std::size_t last = text.size() - 16 - reach;
        return start <= lastStart &&
               literalAtOneOf(fitting(bytes, last) & (~0u << (start - last)), last);
    }
    // A short text (a title, a channel name) in one step, from a copy with room behind it.
    constexpr std::size_t kShortText = 64;
    if (16 + reach <= kShortText) {
        std::array<unsigned char, kShortText> copy{};
        std::memcpy(copy.data(), bytes, text.size());
        return literalAtOneOf(fitting(copy.data(), 0), 0);
    }
#endif
    for (; start <= lastStart; ++start) {
        if (probes_[0].Fits(bytes[start + probes_[0].offset]) &&
            probes_[1].Fits(bytes[start + probes_[1].offset]) && LiteralStartsAt(text, start))
            return true;
    }
    return false;
}

bool JetLikePattern::LiteralStartsAt(std::string_view text, std::size_t start) const {
    if (!IsCharacterStart(text, start))
        return false;
    Utf8Reader reader{text, start};
    for (const char32_t expected : folded_) {
        if (reader.AtEnd() || Fold(reader.Next()) != expected)
            return false;
    }
    return true;
}

bool JetLikePattern::HasFormsProbesMiss(std::string_view text) const {
    for (const char byte : otherLengthLastBytes_) {
        if (std::memchr(text.data(), byte, text.size()) != nullptr)
            return true;
    }
    for (const char byte : loneBytes_) {
        for (std::size_t place = text.find(byte); place != std::string_view::npos;
             place = text.find(byte, place + 1)) {
            if (StandsAlone(text, place))
                return true;
        }
    }
    return false;
}

}  // namespace recolino
