#pragma once

#include "platform/keyboard_api.h"
#include "platform/linux/x11_connection.h"

namespace recolino::platform {

/// Key events through the XTest extension, exactly in the order they are asked for. The
/// current Xkb layout and group decide which key and which Shift/AltGr level types a character
/// and which key a virtual key is; the layout is read afresh for each call.
class X11KeyboardApi : public KeyboardApi {
  public:
    explicit X11KeyboardApi(X11Connection& connection);

    int CharToKeyCode(char32_t character) override;
    bool IsKeyDown(int virtualKey) override;
    void SendKey(int virtualKey, bool keyUp) override;
    bool IsScrollLockOn() override;

  private:
    bool Usable() const { return connection_.IsOpen() && hasXTest_; }

    X11Connection& connection_;
    bool hasXTest_ = false;
};

}  // namespace recolino::platform
