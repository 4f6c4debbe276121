#include "platform/linux/x11_spare_keycode.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "platform/linux/x11_connection.h"

namespace recolino::platform {

namespace {

/// Keysyms given to the spare keycode: the small letter and the capital, as on a letter key.
constexpr int kLevels = 2;

}  // namespace

bool X11SpareKeycode::IsCapital(KeySym keysym) {
    KeySym lower = NoSymbol;
    KeySym upper = NoSymbol;
    XConvertCase(keysym, &lower, &upper);
    return keysym == upper && lower != upper;
}

int X11SpareKeycode::Find() const {
    int minKeycode = 0;
    int maxKeycode = 0;
    XDisplayKeycodes(display_, &minKeycode, &maxKeycode);
    int perKeycode = 0;
    KeySym* keysyms = XGetKeyboardMapping(display_, static_cast<KeyCode>(minKeycode),
                                          maxKeycode - minKeycode + 1, &perKeycode);
    if (keysyms == nullptr) {
        return 0;
    }
    int found = 0;
    for (int keycode = maxKeycode; keycode >= minKeycode && found == 0; --keycode) {
        const KeySym* row = keysyms + (keycode - minKeycode) * perKeycode;
        bool empty = true;
        for (int i = 0; i < perKeycode; ++i) {
            empty = empty && row[i] == NoSymbol;
        }
        found = empty ? keycode : 0;
    }
    XFree(keysyms);
    return found;
}

bool X11SpareKeycode::Map(int keycode, KeySym keysym) {
    X11ErrorTrap trap(display_);
    KeySym row[kLevels] = {NoSymbol, NoSymbol};
    XConvertCase(keysym, &row[0], &row[1]);
    XChangeKeyboardMapping(display_, keycode, kLevels, row, 1);
    XSync(display_, False);
    return !trap.Failed();
}

void X11SpareKeycode::Send(int keycode, bool keyUp) {
    X11ErrorTrap trap(display_);
    XTestFakeKeyEvent(display_, static_cast<unsigned>(keycode), keyUp ? False : True, CurrentTime);
    XSync(display_, False);
}

}  // namespace recolino::platform
