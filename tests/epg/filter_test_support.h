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
        TTelecastList list;
        guide->GetTCLByFilter(list, filter);
        std::vector<std::string> titles;
        for (int i = 0; i < list.Count(); ++i)
            titles.push_back(list.Telecast(i).Title);
        return titles;
    }

    ScriptedSource* guide = nullptr;  ///< owned by the recorder
};

}  // namespace recolino::test
