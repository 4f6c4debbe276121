#pragma once

#include <string>

#include "shell/installed_files.h"

namespace recolino {

/// What the user does to get recolino-helper, in the user's language: the package installs it
/// itself; a build installs it with run.sh in its source folder.
std::string HelperInstallHint(const ProgramOrigin& origin);

}  // namespace recolino
