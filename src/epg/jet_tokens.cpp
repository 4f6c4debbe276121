#include "epg/jet_tokens.h"

#include <cstring>

namespace recolino {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsWordStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool IsWordPart(char c) {
    return IsWordStart(c) || IsDigit(c) || c == '$';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

/// Length of a run from pos while the predicate holds.
template <class Predicate>
std::size_t RunLength(std::string_view sql, std::size_t pos, Predicate holds) {
    std::size_t end = pos;
    while (end < sql.size() && holds(sql[end]))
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
    std::size_t end = pos + RunLength(sql, pos, IsDigit);
    if (end < sql.size() && sql[end] == '.')
        end += 1 + RunLength(sql, end + 1, IsDigit);
    if (end < sql.size() && (sql[end] == 'e' || sql[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < sql.size() && (sql[exponent] == '+' || sql[exponent] == '-'))
            ++exponent;
        const std::size_t digits = RunLength(sql, exponent, IsDigit);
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

JetToken NextToken(std::string_view sql, std::size_t pos) {
    const char c = sql[pos];
    const auto token = [&](JetTokenKind kind, std::size_t length) {
        return JetToken{kind, sql.substr(pos, length)};
    };
    if (IsSpace(c))
        return token(JetTokenKind::Space, RunLength(sql, pos, IsSpace));
    if (const std::size_t comment = CommentLength(sql, pos); comment > 0)
        return token(JetTokenKind::Space, comment);
    if (IsWordStart(c))
        return token(JetTokenKind::Word, RunLength(sql, pos, IsWordPart));
    if (IsDigit(c) || (c == '.' && pos + 1 < sql.size() && IsDigit(sql[pos + 1])))
        return token(JetTokenKind::Number, NumberLength(sql, pos));
    if (c == '\'')
        return token(JetTokenKind::Text, QuotedLength(sql, pos, '\''));
    if (c == '"' || c == '`')
        return token(JetTokenKind::Quoted, QuotedLength(sql, pos, c));
    if (c == '[')
        return token(JetTokenKind::Quoted, QuotedLength(sql, pos, ']'));
    if (c == '#') {
        if (const std::size_t date = DateLength(sql, pos); date > 0)
            return token(JetTokenKind::Date, date);
    }
    return token(JetTokenKind::Symbol, 1);
}

}  // namespace

void TokenizeJetSql(std::string_view sql, std::vector<JetToken>& tokens) {
    tokens.clear();
    std::size_t pos = 0;
    while (pos < sql.size()) {
        tokens.push_back(NextToken(sql, pos));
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
