#include "core/odbc_init_error.h"

#include <atomic>

namespace recolino {

namespace {

std::atomic<bool> databaseUseEnabled{true};

}  // namespace

bool IsDatabaseUseEnabled() {
    return databaseUseEnabled;
}

void DisableDatabaseUse() {
    databaseUseEnabled = false;
}

}  // namespace recolino
