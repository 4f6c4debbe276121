#include "core/dvr_filter.h"

#include <utility>

#include "shell/fields.h"
#include "shell/numbers.h"
#include "shell/strings.h"

namespace recolino {

namespace {

// Field 3 of the text form: below 9 it is already the first phrase's search type.
constexpr long long kGenericCode = 0;
constexpr long long kTvMovieSqlCode = 9;
constexpr long long kSqlCode = 10;
constexpr long long kUndefinedCode = -1;
constexpr long long kUnknownCode = 11;      // stands for integers too large to read
constexpr std::size_t kFirstLineField = 2;  // index of field 3

std::string KindCode(TFilterKind kind) {
    switch (kind) {
        case fkSql:
            return IntToStr(kSqlCode);
        case fkTvMovieSql:
            return IntToStr(kTvMovieSqlCode);
        case fkUndefined:
            return IntToStr(kUndefinedCode);
        case fkGeneric:
            break;
    }
    return {};
}

TFilterKind SqlKindOf(long long kindCode) {
    switch (kindCode) {
        case kTvMovieSqlCode:
            return fkTvMovieSql;
        case kSqlCode:
            return fkSql;
        default:
            return fkUndefined;
    }
}

}  // namespace

TDvrFilter::TDvrFilter(TFilterKind kind, std::vector<std::string> lines)
    : FilterKind(kind), Lines(std::move(lines)) {}

std::string TDvrFilter::ToText() {
    if (!IsActive()) {
        ActiveValue = -1;
    } else if (ActiveValue <= -1) {
        // Switched on again after it was stored as off: otherwise it would read back as off.
        ActiveValue = 0;
    }
    std::vector<std::string> fields{Name, FloatToStr(ActiveValue)};
    if (FilterKind != fkGeneric) {
        fields.push_back(KindCode(FilterKind));
    } else if (Lines.empty()) {
        // Name and state alone would read back as an empty slot, losing the filter's name.
        fields.push_back(IntToStr(kGenericCode));
    }
    if (FilterKind != fkUndefined) {
        AppendLineFields(fields);
    }
    return JoinFields(fields);
}

bool TDvrFilter::FromText(std::string_view text) {
    Lines.clear();
    FilterKind = fkUndefined;
    const std::vector<std::string> fields = SplitFields(text);
    if (fields.size() <= 2) {
        Name.clear();
        return true;
    }
    Name = fields[0];
    const bool activeRead = TryStrToFloat(fields[1], ActiveValue);
    if (!activeRead) {
        ActiveValue = -1;
    }
    Enabled = ActiveValue > -1;
    const bool kindRead = IsInteger(fields[2]);
    if (kindRead) {
        ReadLines(fields, StrToInt64Def(fields[2], kUnknownCode));
    }
    return activeRead && kindRead;
}

void TDvrFilter::AppendLineFields(std::vector<std::string>& fields) const {
    for (const std::string& line : Lines) {
        if (FilterKind == fkGeneric) {
            fields.push_back(GetField(line, 1));
            fields.push_back(GetField(line, 2));
        } else {
            fields.push_back(line);
        }
    }
}

void TDvrFilter::ReadLines(const std::vector<std::string>& fields, long long kindCode) {
    if (kindCode < kTvMovieSqlCode) {
        FilterKind = fkGeneric;
        // Pairs of search type and phrase; a type without its phrase is dropped. Phrases are
        // trimmed as the filter dialog stores them: a phrase that becomes the last field once a
        // dangling type is dropped would otherwise lose its edge blanks to the settings file.
        for (std::size_t i = kFirstLineField; i + 1 < fields.size(); i += 2) {
            Lines.push_back(JoinFields({fields[i], Trim(fields[i + 1])}));
        }
        return;
    }
    FilterKind = SqlKindOf(kindCode);
    Lines.assign(fields.begin() + kFirstLineField + 1, fields.end());
}

}  // namespace recolino
