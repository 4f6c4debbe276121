#include <stdexcept>

#include "epg/sql_literals.h"
#include "epg/tvmovie.h"

// The filter queries of a TV Movie guide. Copy mode keeps the own guide table and asks it as
// every guide does; direct mode asks tvdaten.

namespace recolino {

namespace {

/// tvdaten has a column for every search type, the cast included.
const SearchColumns kTvDatenColumns{{
    {"Sendung"},
    {"KurzBeschreibung", "Beschreibung"},
    {"Darsteller"},
    {"SenderKennung"},
    {"SenderKennung", "Sendung", "KurzBeschreibung", "Beschreibung", "Darsteller", "Originaltitel",
     "Regie", "KurzKritik"},
}};

}  // namespace

void TTvMovie::GetQueryHead(std::vector<std::string>& lines) {
    if (!directMode_) {
        TEPG::GetQueryHead(lines);
        return;
    }
    lines = {kTvDatenSelectLine, "FROM tvdaten",
             "WHERE (Datum+Uhrzeit > " + SqlDateTime(Now()) + ") AND"};
}

std::string TTvMovie::GetQueryTail() {
    return directMode_ ? "ORDER BY Datum, Uhrzeit" : TEPG::GetQueryTail();
}

void TTvMovie::GetTCLByFilters(const std::vector<const TDvrFilter*>& filters,
                               const std::vector<TTelecastList*>& lists) {
    if (!directMode_) {
        TEPG::GetTCLByFilters(filters, lists);
        return;
    }
    if (filters.size() != lists.size())
        throw std::invalid_argument("TTvMovie::GetTCLByFilters: a list for every filter");
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (filters[i]->FilterKind != fkGeneric)
            throw std::runtime_error("Error in TEpg.GetTCLByFilter: Unsupported Filter");
        GetTCLByFilter(*lists[i], *filters[i]);
    }
}

bool TTvMovie::IsSqlFilterSupported(const TDvrFilter& filter) {
    return directMode_ ? filter.FilterKind == fkTvMovieSql : TEPG::IsSqlFilterSupported(filter);
}

TFilterKind TTvMovie::SqlFilterKind() const {
    return directMode_ ? fkTvMovieSql : TEPG::SqlFilterKind();
}

const SearchColumns& TTvMovie::PhraseColumns() const {
    return directMode_ ? kTvDatenColumns : TEPG::PhraseColumns();
}

}  // namespace recolino
