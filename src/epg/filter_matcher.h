#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/dvr_filter.h"
#include "epg/filter_conditions.h"
#include "epg/jet_like.h"

namespace recolino {

/// Generic filters matched against the texts of one guide row here rather than by the
/// database, with the meaning of their condition lines (PhraseConditions): every phrase is
/// found, by the database's own LIKE, in at least one of its columns. So one pass over the
/// rows serves all filters, and each searched column is read once per row, not once per
/// condition.
class FilterMatcher {
  public:
    /// Throws std::invalid_argument for a filter that is not generic, has no phrase, or has a
    /// phrase the table has no columns for.
    FilterMatcher(const std::vector<const TDvrFilter*>& filters, const SearchColumns& columns);

    /// The columns the filters search, each once: the texts handed to Matches, in this order.
    const std::vector<std::string_view>& Columns() const { return columns_; }
    std::size_t FilterCount() const { return filters_.size(); }
    /// Whether the filter matches a row whose Columns() hold these texts (none: NULL).
    bool Matches(std::size_t filter,
                 const std::vector<std::optional<std::string_view>>& texts) const;

  private:
    struct Phrase {
        JetLikePattern pattern;
        std::vector<std::size_t> columns;  ///< indexes into columns_
    };
    std::size_t ColumnIndex(std::string_view column);

    std::vector<std::string_view> columns_;
    std::vector<std::vector<Phrase>> filters_;
};

}  // namespace recolino
