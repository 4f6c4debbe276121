#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/dvr_filter.h"
#include "guide_test_support.h"
#include "shell/fields.h"

namespace recolino::test {

/// A generic filter of (search type, phrase) pairs.
inline TDvrFilter Phrases(const std::vector<std::pair<int, std::string>>& phrases) {
    std::vector<std::string> lines;
    for (const auto& [type, phrase] : phrases)
        lines.push_back(JoinFields({std::to_string(type), phrase}));
    return TDvrFilter(fkGeneric, lines);
}

/// The titles of the list's broadcasts, in its order.
inline std::vector<std::string> TitlesIn(const TTelecastList& list) {
    std::vector<std::string> titles;
    for (int i = 0; i < list.Count(); ++i)
        titles.push_back(list.Telecast(i).Title);
    return titles;
}

/// The titles of the broadcasts the guide finds for the filter, in its order.
inline std::vector<std::string> TitlesOf(TEPG& guide, const TDvrFilter& filter) {
    TTelecastList list;
    guide.GetTCLByFilter(list, filter);
    return TitlesIn(list);
}

/// What the guide finds for each of the filters asked together (GetTCLByFilters).
inline std::vector<std::unique_ptr<TTelecastList>> OnePassLists(
    TEPG& guide, const std::vector<const TDvrFilter*>& filters) {
    std::vector<std::unique_ptr<TTelecastList>> lists;
    std::vector<TTelecastList*> pointers;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        lists.push_back(std::make_unique<TTelecastList>());
        pointers.push_back(lists.back().get());
    }
    guide.GetTCLByFilters(filters, pointers);
    return lists;
}

/// A recorder with a guide of its own on its temporary folder (clock at 19:00 on the 14th).
class FilterTestGuide : public GuideTestRecorder {
  public:
    FilterTestGuide() {
        MakeRecorder();
        auto made = std::make_unique<ScriptedSource>(dvr.get(), true, "data/EPG.mdb", Services());
        guide = made.get();
        dvr->SetEpg(std::move(made));
    }
    ~FilterTestGuide() { dvr.reset(); }

    void Store(const std::vector<std::string>& rows) {
        for (const std::string& row : rows)
            guide->ExecuteSql(row);
    }
    std::vector<std::string> TitlesOf(const TDvrFilter& filter) {
        return test::TitlesOf(*guide, filter);
    }

    ScriptedSource* guide = nullptr;  ///< owned by the recorder
};

}  // namespace recolino::test
