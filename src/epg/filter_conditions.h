#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/dvr_filter.h"

namespace recolino {

/// The columns a guide table searches for each search type of a generic filter's phrase
/// (0 title, 1 description, 2 cast, 3 channel, 4 any field). An empty entry: the table has
/// no column for that type.
using SearchColumns = std::array<std::vector<std::string_view>, 5>;

/// One phrase of a generic filter: its search type (-1 when not a number) and its text.
struct FilterPhrase {
    int searchType;
    std::string phrase;
};
FilterPhrase PhraseOf(std::string_view line);

/// The columns searched for a phrase of the search type; null when the table has none.
const std::vector<std::string_view>* ColumnsOf(int searchType, const SearchColumns& columns);

/// The LIKE pattern the condition lines compare a phrase with, unquoted: the trimmed phrase
/// between "%", its "*" and "?" made "%" and "_".
std::string PhraseLikePattern(const std::string& phrase);

/// Every phrase of the filter has a search type the table has columns for.
bool HasColumnsForEveryPhrase(const TDvrFilter& filter, const SearchColumns& columns);

/// One condition line per phrase, "(Column LIKE '%phrase%' OR ...)", each line but the last
/// ending in " AND ". Phrases without columns add nothing.
std::vector<std::string> PhraseConditions(const TDvrFilter& filter, const SearchColumns& columns);

}  // namespace recolino
