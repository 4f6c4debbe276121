#include "epg/db_functions.h"

#include <sqlite3.h>

#include <string_view>

#include "epg/jet_like.h"

namespace recolino {

namespace {

std::string_view TextOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text == nullptr
               ? std::string_view()
               : std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

/// like(pattern, text[, escape]): "text LIKE pattern" as SQLite calls it.
void Like(sqlite3_context* context, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    }
    char32_t escape = 0;
    if (argc == 3) {
        const std::string_view escapeText = TextOf(argv[2]);
        if (escapeText.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = static_cast<unsigned char>(escapeText[0]);
    }
    // The pattern is prepared once per statement and kept with its argument.
    const std::string_view pattern = TextOf(argv[0]);
    auto* prepared = static_cast<JetLikePattern*>(sqlite3_get_auxdata(context, 0));
    if (prepared == nullptr || !prepared->SameAs(pattern, escape)) {
        prepared = new JetLikePattern(pattern, escape);
        sqlite3_set_auxdata(context, 0, prepared,
                            [](void* data) { delete static_cast<JetLikePattern*>(data); });
        // SQLite may free it at once when the argument is no constant: ask again.
        prepared = static_cast<JetLikePattern*>(sqlite3_get_auxdata(context, 0));
    }
    const std::string_view text = TextOf(argv[1]);
    const bool matches =
        prepared != nullptr ? prepared->Matches(text) : JetLikeMatch(text, pattern, escape);
    sqlite3_result_int(context, matches ? 1 : 0);
}

/// The kept value and the rowid of its row.
struct PickedRow {
    sqlite3_value* value;
    sqlite3_int64 rowid;
};

template <bool keepFirst>
void PickStep(sqlite3_context* context, int, sqlite3_value** argv) {
    auto* picked = static_cast<PickedRow*>(sqlite3_aggregate_context(context, sizeof(PickedRow)));
    if (picked == nullptr) {
        sqlite3_result_error_nomem(context);
        return;
    }
    const sqlite3_int64 rowid = sqlite3_value_int64(argv[1]);
    const bool better = keepFirst ? rowid < picked->rowid : rowid > picked->rowid;
    if (picked->value != nullptr && !better)
        return;
    sqlite3_value_free(picked->value);
    picked->value = sqlite3_value_dup(argv[0]);
    picked->rowid = rowid;
}

void PickFinal(sqlite3_context* context) {
    auto* picked = static_cast<PickedRow*>(sqlite3_aggregate_context(context, 0));
    if (picked == nullptr || picked->value == nullptr) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_value(context, picked->value);
    sqlite3_value_free(picked->value);
}

}  // namespace

void RegisterJetFunctions(sqlite3* db) {
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "like", 2, flags, nullptr, Like, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, flags, nullptr, Like, nullptr, nullptr);
    sqlite3_create_function(db, "jet_first", 2, flags, nullptr, nullptr, PickStep<true>, PickFinal);
    sqlite3_create_function(db, "jet_last", 2, flags, nullptr, nullptr, PickStep<false>, PickFinal);
}

}  // namespace recolino
