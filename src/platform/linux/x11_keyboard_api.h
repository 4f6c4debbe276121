#pragma once

#include <map>

#include "platform/keyboard_api.h"
#include "platform/linux/x11_connection.h"

namespace recolino::platform {

/// Key events through the XTest extension, exactly in the order they are asked for. The
/// current Xkb layout and group decide which key and which Shift/AltGr level types a character
/// and which key a virtual key is; the layout is read afresh for each call. A character that no
/// key of the layout types goes through a spare keycode under the packet key; each such
/// character keeps its own keycode until the typing ends, so that a client that reads the
/// mapping late still finds it.
class X11KeyboardApi : public KeyboardApi {
  public:
    explicit X11KeyboardApi(X11Connection& connection);
    ~X11KeyboardApi() override;
    X11KeyboardApi(const X11KeyboardApi&) = delete;
    X11KeyboardApi& operator=(const X11KeyboardApi&) = delete;

    int CharToKeyCode(char32_t character) override;
    bool IsKeyDown(int virtualKey) override;
    void SendKey(int virtualKey, bool keyUp) override;
    bool IsScrollLockOn() override;
    bool HasLentKeys() const override { return !borrowedKeycodes_.empty(); }
    void EndTyping() override;

  private:
    bool Usable() const { return connection_.IsOpen() && hasXTest_; }
    int SpareKeyFor(char32_t character);
    int BorrowedKeycode(char32_t character);
    void SendSpareKey(bool keyUp);

    X11Connection& connection_;
    bool hasXTest_ = false;
    /// The character the packet key types next.
    char32_t packetCharacter_ = 0;
    /// The spare keycodes mapped since the typing began, by the character they type.
    std::map<char32_t, int> borrowedKeycodes_;
};

}  // namespace recolino::platform
