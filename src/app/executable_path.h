#pragma once

#include <string>

namespace recolino {

/// This program's file: the kernel knows it even when argv[0] is a bare name found on PATH.
std::string ExecutablePath(const char* argv0);

/// The privileged helper of this program: "<prefix>/libexec/recolino-helper" for a program
/// installed as "<prefix>/bin/recolino" when it is there, else where the helper's install
/// script puts it.
std::string HelperPathFor(const std::string& executablePath);

}  // namespace recolino
