#pragma once

#include <stdexcept>

namespace recolino {

/// A database could not be set up (engine or file). The recorder switches database use off
/// for the rest of the run when it meets one.
class EOdbcInitError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Whether databases may still be used in this run; false after a set-up failure.
bool IsDatabaseUseEnabled();
void DisableDatabaseUse();

}  // namespace recolino
