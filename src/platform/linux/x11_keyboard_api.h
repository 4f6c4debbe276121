#pragma once

#include "platform/keyboard_api.h"
#include "platform/linux/x11_connection.h"

namespace recolino::platform {

/// Key events through the XTest extension, exactly in the order they are asked for. The
/// current Xkb layout and group decide which key and which Shift/AltGr level types a character
/// and which key a virtual key is; the layout is read afresh for each call. A character that no
/// key of the layout types goes through a spare keycode under the packet key.
class X11KeyboardApi : public KeyboardApi {
  public:
    explicit X11KeyboardApi(X11Connection& connection);

    int CharToKeyCode(char32_t character) override;
    bool IsKeyDown(int virtualKey) override;
    void SendKey(int virtualKey, bool keyUp) override;
    bool IsScrollLockOn() override;

  private:
    bool Usable() const { return connection_.IsOpen() && hasXTest_; }
    int SpareKeyFor(char32_t character);
    void SendSpareKey(bool keyUp);

    X11Connection& connection_;
    bool hasXTest_ = false;
    /// The character the packet key types next, and the keycode it is pressed on (0: up).
    char32_t packetCharacter_ = 0;
    int pressedSpareKeycode_ = 0;
};

}  // namespace recolino::platform
