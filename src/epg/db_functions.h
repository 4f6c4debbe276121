#pragma once

struct sqlite3;

namespace recolino {

/// Installs what Jet statements need beyond SQLite's own functions: LIKE that ignores case for
/// every letter (not only ASCII), and the aggregates jet_first/jet_last(value, rowid) that keep
/// the value of the row stored first/last.
void RegisterJetFunctions(sqlite3* db);

}  // namespace recolino
