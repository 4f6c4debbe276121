#include "platform/linux/x11_spare_keycode.h"

#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>

#include "platform/linux/x11_connection.h"

namespace recolino::platform {

namespace {

/// Keysyms given to the spare keycode: the same on the plain and the shifted level.
constexpr int kLevels = 2;

/// Clients look the mapping up when they read the key event, not when it is sent: restoring
/// the empty mapping at once could make them read the key as nothing.
constexpr auto kMappingReadTime = std::chrono::milliseconds(100);

}  // namespace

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

void X11SpareKeycode::Map(int keycode, KeySym keysym) {
    KeySym row[kLevels] = {keysym, keysym};
    XChangeKeyboardMapping(display_, keycode, kLevels, row, 1);
    XSync(display_, False);
}

bool X11SpareKeycode::Press(int keycode, KeySym keysym) {
    X11ErrorTrap trap(display_);
    Map(keycode, keysym);
    if (trap.Failed()) {
        return false;
    }
    XTestFakeKeyEvent(display_, static_cast<unsigned>(keycode), True, CurrentTime);
    XSync(display_, False);
    return true;
}

void X11SpareKeycode::Release(int keycode) {
    X11ErrorTrap trap(display_);
    XTestFakeKeyEvent(display_, static_cast<unsigned>(keycode), False, CurrentTime);
    XSync(display_, False);
    std::this_thread::sleep_for(kMappingReadTime);
    Map(keycode, NoSymbol);
}

}  // namespace recolino::platform
