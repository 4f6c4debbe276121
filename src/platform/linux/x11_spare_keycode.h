#pragma once

#include <X11/Xlib.h>

namespace recolino::platform {

/// Types a keysym that no key of the current layout has: a keycode without any keysym gets it
/// for the moment of typing and is emptied again afterwards.
class X11SpareKeycode {
  public:
    explicit X11SpareKeycode(Display* display) : display_(display) {}

    /// A keycode that has no keysym at all; 0 when every key of the server has one.
    int Find() const;

    /// Maps the keysym onto the keycode (on both shift levels, so that a capital stays one)
    /// and presses it; false when the server refused the mapping.
    bool Press(int keycode, KeySym keysym);
    /// Releases the key and, once its clients have had a moment to read the mapping, empties
    /// the keycode again.
    void Release(int keycode);

  private:
    void Map(int keycode, KeySym keysym);

    Display* display_;
};

}  // namespace recolino::platform
