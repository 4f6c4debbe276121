#include "epg/filter_matcher.h"

#include <algorithm>
#include <stdexcept>

namespace recolino {

FilterMatcher::FilterMatcher(const std::vector<const TDvrFilter*>& filters,
                             const SearchColumns& columns) {
    for (const TDvrFilter* filter : filters) {
        if (filter->FilterKind != fkGeneric || filter->Lines.empty())
            throw std::invalid_argument("FilterMatcher: a generic filter with phrases expected");
        std::vector<Phrase>& phrases = filters_.emplace_back();
        for (const std::string& line : filter->Lines) {
            const FilterPhrase phrase = PhraseOf(line);
            const auto* searched = ColumnsOf(phrase.searchType, columns);
            if (searched == nullptr)
                throw std::invalid_argument("FilterMatcher: no column for a phrase");
            Phrase& matcher = phrases.emplace_back(
                Phrase{JetLikePattern(PhraseLikePattern(phrase.phrase), 0), {}});
            for (const std::string_view column : *searched)
                matcher.columns.push_back(ColumnIndex(column));
        }
    }
}

std::size_t FilterMatcher::ColumnIndex(std::string_view column) {
    const auto found = std::find(columns_.begin(), columns_.end(), column);
    if (found != columns_.end())
        return static_cast<std::size_t>(found - columns_.begin());
    columns_.push_back(column);
    return columns_.size() - 1;
}

bool FilterMatcher::Matches(std::size_t filter,
                            const std::vector<std::optional<std::string_view>>& texts) const {
    return std::all_of(filters_[filter].begin(), filters_[filter].end(), [&](const Phrase& phrase) {
        return std::any_of(phrase.columns.begin(), phrase.columns.end(), [&](std::size_t column) {
            return texts[column].has_value() && phrase.pattern.Matches(*texts[column]);
        });
    });
}

}  // namespace recolino
