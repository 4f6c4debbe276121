#pragma once

#include <string>

namespace recolino {

/// Renames a file that is no database aside (to "<file>.unreadable", numbered when that name
/// is taken) and logs it, so that nothing overwrites it silently. Returns the new name; empty
/// when even the rename failed (logged too).
std::string MoveUnreadableAside(const std::string& file);

}  // namespace recolino
