#pragma once

#include <stdexcept>

namespace recolino {

/// A database could not be set up. The recorder switches database use off for the rest of
/// the run when it meets one, unless it is only one file's fault (EOdbcFileError).
class EOdbcInitError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// One database file could not be set up (unreadable, in a folder that cannot be written)
/// while the engine itself works: only what uses that file is switched off.
class EOdbcFileError : public EOdbcInitError {
  public:
    using EOdbcInitError::EOdbcInitError;
};

/// Whether databases may still be used in this run; false after a set-up failure.
bool IsDatabaseUseEnabled();
void DisableDatabaseUse();

}  // namespace recolino
