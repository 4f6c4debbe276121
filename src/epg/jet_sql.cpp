#include "epg/jet_sql.h"

#include <charconv>
#include <cstdio>

#include "epg/db_error.h"
#include "shell/date_time.h"

namespace recolino {

namespace {

bool IsSpaceToken(const JetToken& token) {
    return token.kind == JetTokenKind::Space;
}

bool IsSymbol(const JetToken& token, char c) {
    return token.kind == JetTokenKind::Symbol && token.text[0] == c;
}

/// Index of the first token after from that is not space; tokens.size() when none.
std::size_t NextSolid(const std::vector<JetToken>& tokens, std::size_t from) {
    while (from < tokens.size() && IsSpaceToken(tokens[from]))
        ++from;
    return from;
}

void DropTrailingSemicolons(std::vector<JetToken>& tokens) {
    while (!tokens.empty() && (IsSpaceToken(tokens.back()) || IsSymbol(tokens.back(), ';')))
        tokens.pop_back();
}

bool StartsWithWords(const std::vector<JetToken>& tokens, std::string_view first,
                     std::string_view second = {}) {
    const std::size_t at = NextSolid(tokens, 0);
    if (at == tokens.size() || !IsWord(tokens[at], first))
        return false;
    if (second.empty())
        return true;
    const std::size_t next = NextSolid(tokens, at + 1);
    return next < tokens.size() && IsWord(tokens[next], second);
}

bool ParseNumberInto(std::string_view text, int& value) {
    return !text.empty() && std::from_chars(text.data(), text.data() + text.size(), value).ptr ==
                                text.data() + text.size();
}

/// "mm/dd/yyyy" and an optional " hh:nn:ss" (or " hh:nn").
bool ParseJetDate(std::string_view body, double& value) {
    const std::size_t blank = body.find(' ');
    const std::string_view date = body.substr(0, blank);
    std::string_view time = blank == std::string_view::npos ? "" : body.substr(blank + 1);
    while (!time.empty() && time.front() == ' ')
        time.remove_prefix(1);
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    const std::size_t slash1 = date.find('/');
    const std::size_t slash2 = date.find('/', slash1 + 1);
    if (slash1 == std::string_view::npos || slash2 == std::string_view::npos ||
        !ParseNumberInto(date.substr(0, slash1), month) ||
        !ParseNumberInto(date.substr(slash1 + 1, slash2 - slash1 - 1), day) ||
        !ParseNumberInto(date.substr(slash2 + 1), year) || !TryEncodeDate(year, month, day, value))
        return false;
    if (time.empty())
        return true;
    const std::size_t colon1 = time.find(':');
    const std::size_t colon2 = time.find(':', colon1 + 1);
    const std::string_view secondText =
        colon2 == std::string_view::npos ? "0" : time.substr(colon2 + 1);
    if (colon1 == std::string_view::npos || !ParseNumberInto(time.substr(0, colon1), hour) ||
        !ParseNumberInto(time.substr(colon1 + 1, colon2 - colon1 - 1), minute) ||
        !ParseNumberInto(secondText, second) || hour > 23 || minute > 59 || second > 59 ||
        hour < 0 || minute < 0 || second < 0)
        return false;
    value += EncodeTime(hour, minute, second);
    return true;
}

}  // namespace

double JetDateValue(std::string_view literal) {
    double value = 0;
    if (literal.size() < 2 || !ParseJetDate(literal.substr(1, literal.size() - 2), value))
        throw DbError("invalid date literal " + std::string(literal));
    return value;
}

const SqliteStatement& JetSqlTranslator::Translate(std::string_view sql) {
    if (StartsWithInsert(sql)) {
        Reset(sql, true);
        if (TranslateInsert(sql))
            return statement_;
    }
    TokenizeJetSql(sql, tokens_);
    DropTrailingSemicolons(tokens_);
    Reset(sql, StartsWithWords(tokens_, "INSERT"));
    if (StartsWithWords(tokens_, "CREATE", "TABLE"))
        MapCreateTableTypes(tokens_);
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        const JetToken& token = tokens_[i];
        const bool aggregate = IsWord(token, "FIRST") || IsWord(token, "LAST");
        const std::size_t next = NextSolid(tokens_, i + 1);
        if (aggregate && next < tokens_.size() && IsSymbol(tokens_[next], '(')) {
            statement_.text += IsWord(token, "FIRST") ? "jet_first" : "jet_last";
            aggregateDepths_.push_back(depth_ + 1);
            continue;
        }
        Emit(token);
    }
    return statement_;
}

void JetSqlTranslator::Reset(std::string_view sql, bool parameterised) {
    statement_.text.clear();
    statement_.text.reserve(sql.size());
    statement_.parameters.clear();
    statement_.parameterised = parameterised;
    unescapedUsed_ = 0;
    aggregateDepths_.clear();
    depth_ = 0;
}

bool JetSqlTranslator::StartsWithInsert(std::string_view sql) {
    for (std::size_t pos = 0; pos < sql.size();) {
        const JetToken token = NextJetToken(sql, pos);
        if (token.kind != JetTokenKind::Space)
            return IsWord(token, "INSERT");
        pos += token.text.size();
    }
    return false;
}

bool JetSqlTranslator::TranslateInsert(std::string_view sql) {
    // The rows of an import repeat the text before their first value: copied, not scanned.
    std::size_t pos = 0;
    const bool knownHead = !insertHead_.empty() && sql.starts_with(insertHead_);
    if (knownHead) {
        statement_.text += insertHead_;
        pos = insertHead_.size();
    }
    std::size_t copyFrom = pos;  // where the run not copied yet begins
    std::size_t solidEnd = pos;  // end of the last token that is neither space nor ";"
    while (pos < sql.size()) {
        const JetToken token = NextJetToken(sql, pos);
        const std::size_t end = pos + token.text.size();
        switch (token.kind) {
            case JetTokenKind::Space:
                break;
            case JetTokenKind::Word:
                if (IsWord(token, "FIRST") || IsWord(token, "LAST"))
                    return false;
                solidEnd = end;
                break;
            case JetTokenKind::Symbol:
                if (token.text[0] != ';')
                    solidEnd = end;
                break;
            case JetTokenKind::Quoted:
                solidEnd = end;
                break;
            case JetTokenKind::Number:
            case JetTokenKind::Text:
            case JetTokenKind::Date:
                if (!knownHead && statement_.parameters.empty())
                    RememberInsertHead(sql.substr(0, pos));
                statement_.text.append(sql.substr(copyFrom, pos - copyFrom));
                EmitValue(token);
                copyFrom = solidEnd = end;
                break;
        }
        pos = end;
    }
    if (solidEnd > copyFrom)
        statement_.text.append(sql.substr(copyFrom, solidEnd - copyFrom));
    return true;
}

void JetSqlTranslator::RememberInsertHead(std::string_view head) {
    // Only a head ending in "(" or "," ends with a whole token whatever follows it, so that
    // scanning on from its end finds the tokens a scan from the start would.
    if (!head.empty() && (head.back() == '(' || head.back() == ','))
        insertHead_.assign(head);
    else
        insertHead_.clear();
}

void JetSqlTranslator::Emit(const JetToken& token) {
    if (IsSymbol(token, '('))
        ++depth_;
    if (IsSymbol(token, ')')) {
        if (!aggregateDepths_.empty() && aggregateDepths_.back() == depth_) {
            // FIRST/LAST keep the value of the row that came first/last into the table.
            statement_.text += ",rowid";
            aggregateDepths_.pop_back();
        }
        if (depth_ > 0)
            --depth_;
    }
    switch (token.kind) {
        case JetTokenKind::Date:
        case JetTokenKind::Number:
        case JetTokenKind::Text:
            EmitValue(token);
            break;
        default:
            statement_.text += token.text;
    }
}

void JetSqlTranslator::EmitValue(const JetToken& token) {
    if (token.kind == JetTokenKind::Date)
        EmitReal(JetDateValue(token.text));
    else if (!statement_.parameterised)
        statement_.text += token.text;
    else if (token.kind == JetTokenKind::Text)
        EmitText(token);
    else
        EmitNumber(token.text);
}

void JetSqlTranslator::EmitText(const JetToken& token) {
    std::string_view body = token.text.substr(1);
    if (!body.empty() && body.back() == '\'')
        body.remove_suffix(1);
    if (body.find('\'') != std::string_view::npos) {
        if (unescapedUsed_ == unescaped_.size())
            unescaped_.emplace_back();
        std::string& copy = unescaped_[unescapedUsed_++];
        copy.clear();
        for (std::size_t from = 0; from < body.size();) {
            const std::size_t quote = body.find('\'', from);
            if (quote == std::string_view::npos) {
                copy.append(body.substr(from));
                break;
            }
            copy.append(body.substr(from, quote + 1 - from));
            from = quote + 2;  // past the second of a doubled quote
        }
        body = copy;
    }
    SqlParameter parameter;
    parameter.kind = SqlParameter::Kind::Text;
    parameter.text = body;
    statement_.parameters.push_back(parameter);
    statement_.text += '?';
}

void JetSqlTranslator::EmitNumber(std::string_view number) {
    SqlParameter parameter;
    const char* end = number.data() + number.size();
    const auto whole = std::from_chars(number.data(), end, parameter.integer);
    if (whole.ec == std::errc() && whole.ptr == end) {
        parameter.kind = SqlParameter::Kind::Integer;
    } else {
        // "0." is a real number too; from_chars stops before the lone point.
        parameter.kind = SqlParameter::Kind::Real;
        const auto parsed = std::from_chars(number.data(), end, parameter.real);
        const bool lonePoint = std::string_view(parsed.ptr, end) == ".";
        if (parsed.ec != std::errc() || (parsed.ptr != end && !lonePoint)) {
            statement_.text += number;  // let the engine judge it
            return;
        }
    }
    statement_.parameters.push_back(parameter);
    statement_.text += '?';
}

void JetSqlTranslator::EmitReal(double value) {
    if (statement_.parameterised) {
        SqlParameter parameter;
        parameter.kind = SqlParameter::Kind::Real;
        parameter.real = value;
        statement_.parameters.push_back(parameter);
        statement_.text += '?';
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    statement_.text.append(buffer, result.ptr);
    if (std::string_view(buffer, result.ptr).find_first_of(".e") == std::string_view::npos)
        statement_.text += ".0";  // a real, so that arithmetic with it stays real
}

}  // namespace recolino
