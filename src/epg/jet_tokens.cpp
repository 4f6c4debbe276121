#include "epg/jet_tokens.h"

#include <array>
#include <cstring>

namespace recolino {

namespace {

/// What a character can be in the dialect; every imported row runs through these tests, so
/// they are one table look-up each.
enum CharClass : unsigned char {
    kSpaceChar = 1,
    kWordStartChar = 2,
    kWordPartChar = 4,
    kDigitChar = 8,
};

constexpr std::array<unsigned char, 256> MakeCharClasses() {
    std::array<unsigned char, 256> classes{};
    for (const char c : {' ', '\t', '\r', '\n', '\f', '\v'})
        classes[static_cast<unsigned char>(c)] = kSpaceChar;
    for (int c = 0; c < 256; ++c) {
        const bool letter =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
        if (letter)
            classes[c] = kWordStartChar | kWordPartChar;
        if (c >= '0' && c <= '9')
            classes[c] = kDigitChar | kWordPartChar;
    }
    classes['$'] = kWordPartChar;
    return classes;
}

constexpr std::array<unsigned char, 256> kCharClasses = MakeCharClasses();

bool Is(char c, CharClass charClass) {
    return (kCharClasses[static_cast<unsigned char>(c)] & charClass) != 0;
}

bool IsDigit(char c) {
    return Is(c, kDigitChar);
}

bool IsSpace(char c) {
    return Is(c, kSpaceChar);
}

/// Length of a run from pos of characters of the class.
std::size_t RunLength(std::string_view sql, std::size_t pos, CharClass charClass) {
    std::size_t end = pos;
    while (end < sql.size() && Is(sql[end], charClass))
        ++end;
    return end - pos;
}

/// Length of a quoted piece starting at pos with its opening character; a doubled closing
/// character stays inside (only meaningful for '...' and "..."). Unclosed: the rest.
std::size_t QuotedLength(std::string_view sql, std::size_t pos, char close) {
    std::size_t at = pos + 1;
    for (;;) {
        const void* found = std::memchr(sql.data() + at, close, sql.size() - at);
        if (found == nullptr)
            return sql.size() - pos;
        at = static_cast<std::size_t>(static_cast<const char*>(found) - sql.data()) + 1;
        if (close == ']' || at >= sql.size() || sql[at] != close)
            return at - pos;
        ++at;  // doubled quote
    }
}

std::size_t NumberLength(std::string_view sql, std::size_t pos) {
    std::size_t end = pos + RunLength(sql, pos, kDigitChar);
    if (end < sql.size() && sql[end] == '.')
        end += 1 + RunLength(sql, end + 1, kDigitChar);
    if (end < sql.size() && (sql[end] == 'e' || sql[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < sql.size() && (sql[exponent] == '+' || sql[exponent] == '-'))
            ++exponent;
        const std::size_t digits = RunLength(sql, exponent, kDigitChar);
        if (digits > 0)
            end = exponent + digits;
    }
    return end - pos;
}

std::size_t CommentLength(std::string_view sql, std::size_t pos) {
    if (sql.substr(pos, 2) == "--") {
        const std::size_t end = sql.find('\n', pos);
        return (end == std::string_view::npos ? sql.size() : end) - pos;
    }
    if (sql.substr(pos, 2) == "/*") {
        const std::size_t end = sql.find("*/", pos + 2);
        return (end == std::string_view::npos ? sql.size() : end + 2) - pos;
    }
    return 0;
}

/// A date literal runs to the next '#' on the same line; otherwise '#' is a plain symbol.
std::size_t DateLength(std::string_view sql, std::size_t pos) {
    const std::size_t end = sql.find_first_of("#\n", pos + 1);
    if (end == std::string_view::npos || sql[end] != '#')
        return 0;
    return end + 1 - pos;
}

}  // namespace

JetToken NextJetToken(std::string_view sql, std::size_t pos) {
    const char c = sql[pos];
    const auto token = [&](JetTokenKind kind, std::size_t length) {
        return JetToken{kind, sql.substr(pos, length)};
    };
    if (Is(c, kWordStartChar))
        return token(JetTokenKind::Word, RunLength(sql, pos, kWordPartChar));
    if (IsSpace(c))
        return token(JetTokenKind::Space, RunLength(sql, pos, kSpaceChar));
    if (IsDigit(c) || (c == '.' && pos + 1 < sql.size() && IsDigit(sql[pos + 1])))
        return token(JetTokenKind::Number, NumberLength(sql, pos));
    switch (c) {
        case '\'':
            return token(JetTokenKind::Text, QuotedLength(sql, pos, '\''));
        case '"':
        case '`':
            return token(JetTokenKind::Quoted, QuotedLength(sql, pos, c));
        case '[':
            return token(JetTokenKind::Quoted, QuotedLength(sql, pos, ']'));
        case '#':
            if (const std::size_t date = DateLength(sql, pos); date > 0)
                return token(JetTokenKind::Date, date);
            break;
        case '-':
        case '/':
            if (const std::size_t comment = CommentLength(sql, pos); comment > 0)
                return token(JetTokenKind::Space, comment);
            break;
        default:
            break;
    }
    return token(JetTokenKind::Symbol, 1);
}

void TokenizeJetSql(std::string_view sql, std::vector<JetToken>& tokens) {
    tokens.clear();
    std::size_t pos = 0;
    while (pos < sql.size()) {
        tokens.push_back(NextJetToken(sql, pos));
        pos += tokens.back().text.size();
    }
}

bool IsWord(const JetToken& token, std::string_view word) {
    // Keywords are ASCII; this runs for every word of every imported row, so no allocation.
    if (token.kind != JetTokenKind::Word || token.text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if ((token.text[i] | 0x20) != (word[i] | 0x20))
            return false;
    }
    return true;
}

}  // namespace recolino
