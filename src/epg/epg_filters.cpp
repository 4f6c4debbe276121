#include <stdexcept>

#include "epg/epg.h"
#include "epg/filter_conditions.h"
#include "epg/sql_literals.h"

// The filter queries of the guide's own table TvProgram.

namespace recolino {

namespace {

/// TvProgram has no cast column: a cast phrase cannot be searched there. A filter holding one
/// is refused as a whole rather than run without it, which would find far more than the user
/// asked for (a filter with only a cast phrase would match every broadcast).
const SearchColumns kTvProgramColumns{{
    {"Title"},
    {"Description"},
    {},
    {"ChannelName"},
    {"ChannelName", "Title", "Description"},
}};

}  // namespace

void TEPG::BuildFilterQuery(const TDvrFilter& filter, std::vector<std::string>& lines) {
    lines.clear();
    if (!IsFilterSupported(filter))
        return;
    GetQueryHead(lines);
    std::vector<std::string> conditions;
    GenericFilterToSqlQuery(conditions, filter);
    lines.insert(lines.end(), conditions.begin(), conditions.end());
    lines.push_back(GetQueryTail());
}

void TEPG::GetQueryHead(std::vector<std::string>& lines) {
    lines = {"SELECT *", "FROM TvProgram",
             "WHERE (StartDate+StartTime > " + SqlDateTime(Now()) + ") AND"};
}

void TEPG::GenericFilterToSqlQuery(std::vector<std::string>& lines, const TDvrFilter& filter) {
    lines.clear();
    if (!IsFilterSupported(filter))
        return;
    if (filter.FilterKind != fkGeneric) {
        lines = filter.Lines;
        return;
    }
    lines = PhraseConditions(filter, PhraseColumns());
}

std::string TEPG::GetQueryTail() {
    return "ORDER BY StartDate, StartTime";
}

void TEPG::GetTCLByFilter(TTelecastList& list, const TDvrFilter& filter) {
    std::vector<std::string> lines;
    if (filter.FilterKind == fkGeneric) {
        if (!IsFilterSupported(filter))
            throw std::runtime_error("Error in TEpg.GetTCLByFilter: Unsupported Filter");
        BuildFilterQuery(filter, lines);
        FillTelecastList(list, lines);
        return;
    }
    if (!IsSqlFilterSupported(filter))
        throw std::runtime_error("Error in TEpg.GetTCLByFilter: Unsupported SqlFilter");
    // The user's lines stand unchanged between the head's "AND" and the ORDER BY line.
    GetQueryHead(lines);
    lines.insert(lines.end(), filter.Lines.begin(), filter.Lines.end());
    lines.push_back(GetQueryTail());
    FillTelecastList(list, lines, SqlOrigin::User);
}

bool TEPG::IsFilterSupported(const TDvrFilter& filter) {
    if (filter.FilterKind == fkGeneric)
        return HasColumnsForEveryPhrase(filter, PhraseColumns());
    return IsSqlFilterSupported(filter);
}

const SearchColumns& TEPG::PhraseColumns() const {
    return kTvProgramColumns;
}

bool TEPG::IsSqlFilterSupported(const TDvrFilter& filter) {
    return filter.FilterKind == fkSql;
}

}  // namespace recolino
