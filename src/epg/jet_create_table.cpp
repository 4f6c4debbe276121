#include <array>
#include <string_view>
#include <utility>

#include "epg/jet_sql.h"
#include "shell/strings.h"

namespace recolino {

namespace {

constexpr std::string_view kAutoNumber = "INTEGER PRIMARY KEY AUTOINCREMENT";

/// SQLite takes its column affinity from the type's name: "string" would give NUMERIC
/// affinity and turn a title "007" into 7, so every Jet type gets a name SQLite reads right.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kJetTypes{{
    {"string", "TEXT"},
    {"memo", "TEXT"},
    {"date", "REAL"},
    {"time", "REAL"},
    {"DateTime", "REAL"},
    {"integer", "INTEGER"},
    {"AutoIncrement", kAutoNumber},
}};

bool IsSolid(const JetToken& token) {
    return token.kind != JetTokenKind::Space;
}

bool IsSymbolToken(const JetToken& token, char c) {
    return token.kind == JetTokenKind::Symbol && token.text[0] == c;
}

/// Solid tokens of one definition between two commas at the table's own paren level.
struct Definition {
    std::size_t comma = 0;  ///< index of the comma before it (0 for the first: none)
    std::vector<std::size_t> solid;
};

std::vector<Definition> SplitDefinitions(const std::vector<JetToken>& tokens) {
    std::vector<Definition> definitions;
    int depth = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const JetToken& token = tokens[i];
        if (IsSymbolToken(token, '(') && ++depth == 1) {
            definitions.push_back({});
            continue;
        }
        if (IsSymbolToken(token, ')'))
            --depth;
        if (depth == 1 && IsSymbolToken(token, ',')) {
            definitions.push_back({i, {}});
            continue;
        }
        if (depth >= 1 && IsSolid(token) && !definitions.empty())
            definitions.back().solid.push_back(i);
    }
    return definitions;
}

/// "PRIMARY KEY (name)" naming one column: that name, else empty.
std::string_view SingleKeyColumn(const std::vector<JetToken>& tokens, const Definition& d) {
    if (d.solid.size() != 5 || !IsWord(tokens[d.solid[0]], "PRIMARY") ||
        !IsWord(tokens[d.solid[1]], "KEY") || !IsSymbolToken(tokens[d.solid[2]], '(') ||
        !IsSymbolToken(tokens[d.solid[4]], ')'))
        return {};
    return tokens[d.solid[3]].text;
}

}  // namespace

void MapCreateTableTypes(std::vector<JetToken>& tokens) {
    const std::vector<Definition> definitions = SplitDefinitions(tokens);
    std::vector<std::string_view> autoNumbered;
    for (const Definition& definition : definitions) {
        if (definition.solid.size() < 2 || IsWord(tokens[definition.solid[0]], "PRIMARY"))
            continue;
        JetToken& type = tokens[definition.solid[1]];
        for (const auto& [jet, sqlite] : kJetTypes) {
            if (IsWord(type, jet)) {
                type.text = sqlite;
                if (sqlite == kAutoNumber)
                    autoNumbered.push_back(tokens[definition.solid[0]].text);
            }
        }
    }
    // The auto-number column is the key already; a second PRIMARY KEY would be refused.
    for (const Definition& definition : definitions) {
        const std::string_view key = SingleKeyColumn(tokens, definition);
        for (const std::string_view column : autoNumbered) {
            if (key.empty() || !EqualsIgnoreCase(key, column))
                continue;
            const std::size_t from = definition.comma != 0 ? definition.comma : definition.solid[0];
            for (std::size_t i = from; i <= definition.solid.back(); ++i)
                tokens[i] = {JetTokenKind::Space, {}};
        }
    }
}

}  // namespace recolino
