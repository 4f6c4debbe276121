#pragma once

#include <string>

namespace recolino::platform {

/// The folder for the instance lock and socket: xdgRuntimeDir when it names a folder owned by
/// this user; otherwise tmpBase/recolino-<uid>, created with mode 0700. Throws
/// std::runtime_error when that fallback exists but is not a real folder of this user closed to
/// everybody else (somebody may have planted it).
std::string PrivateRuntimeFolder(const char* xdgRuntimeDir, const std::string& tmpBase = "/tmp");
/// PrivateRuntimeFolder for $XDG_RUNTIME_DIR.
std::string DefaultRuntimeFolder();

/// The display this session runs on: $DISPLAY, else $WAYLAND_DISPLAY, else empty.
std::string CurrentDisplayName();
/// The X display as host and display number: the screen number does not count and "unix" is
/// the local host, so ":0", ":0.0" and "unix:0.1" all give ":0". Other names (Wayland's
/// "wayland-0") stay as they are.
std::string NormalizedDisplayName(const std::string& display);
/// "recolino-<uid>-<display>" of the normalised display, with every character but letters,
/// digits, "." and "-" turned into "_", so ":0.0" gives "recolino-1000-_0".
std::string InstanceBaseName(const std::string& display);

}  // namespace recolino::platform
