#include "epg/filter_conditions.h"

#include "epg/sql_literals.h"
#include "shell/fields.h"
#include "shell/numbers.h"
#include "shell/strings.h"

namespace recolino {

namespace {

std::string PhraseLikeLiteral(const std::string& phrase) {
    return SqlLikePattern("*" + phrase + "*");
}

std::string ConditionLine(const std::vector<std::string_view>& columns, const std::string& phrase) {
    const std::string condition = " LIKE " + PhraseLikeLiteral(phrase);
    std::string line = "(";
    for (std::size_t i = 0; i < columns.size(); ++i)
        line += (i == 0 ? "" : " OR ") + std::string(columns[i]) + condition;
    return line + ")";
}

}  // namespace

const std::vector<std::string_view>* ColumnsOf(int searchType, const SearchColumns& columns) {
    if (searchType < 0 || searchType >= static_cast<int>(columns.size()))
        return nullptr;
    const auto& found = columns[static_cast<std::size_t>(searchType)];
    return found.empty() ? nullptr : &found;
}

std::string PhraseLikePattern(const std::string& phrase) {
    const std::string literal = PhraseLikeLiteral(phrase);
    return ReplaceAll(literal.substr(1, literal.size() - 2), "''", "'");
}

FilterPhrase PhraseOf(std::string_view line) {
    return {StrToIntDef(GetField(line, 1), -1), GetField(line, 2)};
}

bool HasColumnsForEveryPhrase(const TDvrFilter& filter, const SearchColumns& columns) {
    for (const std::string& line : filter.Lines) {
        if (ColumnsOf(PhraseOf(line).searchType, columns) == nullptr)
            return false;
    }
    return true;
}

std::vector<std::string> PhraseConditions(const TDvrFilter& filter, const SearchColumns& columns) {
    std::vector<std::string> lines;
    for (const std::string& line : filter.Lines) {
        const FilterPhrase phrase = PhraseOf(line);
        const auto* searched = ColumnsOf(phrase.searchType, columns);
        if (searched == nullptr)
            continue;
        if (!lines.empty())
            lines.back() += " AND ";
        lines.push_back(ConditionLine(*searched, phrase.phrase));
    }
    return lines;
}

}  // namespace recolino
