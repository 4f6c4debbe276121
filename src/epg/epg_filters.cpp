#include <stdexcept>

#include "epg/epg.h"
#include "epg/filter_conditions.h"
#include "epg/filter_matcher.h"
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

/// The head's condition: the broadcast starts after now.
std::string StartsAfter(TDateTime now) {
    return "(StartDate+StartTime > " + SqlDateTime(now) + ")";
}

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
    lines = {"SELECT *", "FROM TvProgram", "WHERE " + StartsAfter(Now()) + " AND"};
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

// How the check asks for its filters' broadcasts, measured with bench/filter_query_bench on
// the reference guide (167,814 broadcasts, 2 cores shared at load 5-6, CPU time): reading the
// table once costs about 45 ms however little a filter searches, because every row carries its
// description. Ten queries, one per filter, came to 650-950 ms. The conditions of all filters
// in one statement (one column per filter in the select list) read the table once, but SQLite
// copies a column for every condition that names it (six times the description per row) and
// calls LIKE 16 times per row: 300-350 ms where the way below took 245-265 ms. Here the rows'
// searched columns are read once and every filter's phrases are matched on them in C++ with
// the same LIKE; a second statement fetches the rows found, sorted as the filter query sorts
// them: 240-350 ms over many runs, a fifth of SQLite's own (ASCII-only) LIKE on the same
// queries. Rejected: a covering index on the start (SQLite then walks it for ORDER BY and
// fetches every row out of order; building it costs 1.7 s per import), a narrow side table of
// the titles (helps only the title filters, and must follow every append and expiry), and an
// FTS5 trigram index of the descriptions (5.4 s CPU to build after a full import, 55 MB more).
void TEPG::GetTCLByFilters(const std::vector<const TDvrFilter*>& filters,
                           const std::vector<TTelecastList*>& lists) {
    if (filters.size() != lists.size())
        throw std::invalid_argument("TEPG::GetTCLByFilters: a list for every filter");
    for (const TDvrFilter* filter : filters) {
        if (filter->FilterKind != fkGeneric || !IsFilterSupported(*filter))
            throw std::runtime_error("Error in TEpg.GetTCLByFilter: Unsupported Filter");
    }
    for (TTelecastList* list : lists)
        list->Clear();
    if (filters.empty())
        return;
    const std::map<std::int64_t, std::vector<bool>> found = FindFilterRows(filters);
    if (found.empty())
        return;
    // Those rows in the order of the filter query. The database sorts them as it sorts each
    // filter's own rows (by start, rows starting together in stored order).
    std::string rows;
    for (const auto& [row, matches] : found)
        rows += (rows.empty() ? "" : ",") + std::to_string(row);
    ForEachRow("SELECT rowid AS FoundRow, * FROM TvProgram WHERE rowid IN (" + rows + ")\n" +
                   GetQueryTail(),
               [this, &found, &lists](const DbQuery& row) {
                   const std::vector<bool>& matches = found.at(row.Field(0).AsInteger());
                   for (std::size_t i = 0; i < lists.size(); ++i) {
                       if (matches[i])
                           AppendTelecast(*lists[i], row);
                   }
               });
}

std::map<std::int64_t, std::vector<bool>> TEPG::FindFilterRows(
    const std::vector<const TDvrFilter*>& filters) {
    const FilterMatcher matcher(filters, PhraseColumns());
    std::string select = "SELECT rowid";
    for (const std::string_view column : matcher.Columns())
        select += ", " + std::string(column);
    std::map<std::int64_t, std::vector<bool>> found;
    std::vector<std::optional<std::string_view>> texts(matcher.Columns().size());
    std::vector<bool> matches(filters.size());
    ForEachRow(select + " FROM TvProgram WHERE " + StartsAfter(Now()), [&](const DbQuery& row) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = row.TextView(static_cast<int>(i) + 1);
        bool any = false;
        for (std::size_t i = 0; i < matches.size(); ++i) {
            matches[i] = matcher.Matches(i, texts);
            any = any || matches[i];
        }
        if (any)
            found.emplace(row.Field(0).AsInteger(), matches);
    });
    return found;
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
