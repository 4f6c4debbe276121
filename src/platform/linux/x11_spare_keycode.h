#pragma once

#include <X11/Xlib.h>

namespace recolino::platform {

/// Keycodes without any keysym: they type a keysym that no key of the current layout has, once
/// it is mapped onto them, and are emptied again when the typing is over.
class X11SpareKeycode {
  public:
    explicit X11SpareKeycode(Display* display) : display_(display) {}

    /// A keycode that has no keysym at all; 0 when every key of the server has one.
    int Find() const;

    /// Maps the keysym onto the keycode as a letter key has it: its small letter on the plain
    /// level, its capital on the shifted one (a keysym without case on both); false when the
    /// server refused the mapping. NoSymbol empties the keycode.
    bool Map(int keycode, KeySym keysym);
    /// The keysym is the capital of a letter: its key is typed with Shift.
    static bool IsCapital(KeySym keysym);
    /// Presses or releases the keycode.
    void Send(int keycode, bool keyUp);

  private:
    Display* display_;
};

}  // namespace recolino::platform
