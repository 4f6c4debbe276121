#pragma once

#include <string>

namespace recolino {

/// Makes an empty database file. The data-source name and description have no place in a
/// SQLite file and are kept only for the callers' sake. False when the file exists already
/// (it is never overwritten) or the engine failed.
bool CreateAccessDatabase(const std::string& dataSourceName, const std::string& description,
                          const std::string& file);

/// The engine itself can open and query a database (one in memory): a failure elsewhere is
/// then the fault of one file.
bool DatabaseEngineWorks();

/// Rewrites the file without its free space: first into "<name>.$$$" (a stale one is removed),
/// then that file replaces the original in one rename, so a crash in between never leaves no
/// database. The caller has closed its own connection. Throws DbError; on failure the
/// original stays untouched.
void CompactAccessDatabase(const std::string& file);

}  // namespace recolino
