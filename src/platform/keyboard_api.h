#pragma once

namespace recolino::platform {

/// Synthetic key events into the desktop's input stream. Keys are Windows virtual-key codes
/// (13 Enter, 16 Shift, 17 Control, 18 Alt, 65 A, 145 Scroll Lock, 165 AltGr ...).
class KeyboardApi {
  public:
    virtual ~KeyboardApi() = default;

    /// Modifier bits in the second byte of a key code.
    static constexpr int kShiftBit = 1;
    static constexpr int kControlBit = 2;
    static constexpr int kAltBit = 4;
    static constexpr int kAltGrBit = 8;  ///< the layout's third-level key

    /// The key that types the character (a Unicode code point) on the current layout: the
    /// virtual key in the low byte, the modifier bits in the second; -1 when no key types it.
    virtual int CharToKeyCode(char32_t character) = 0;
    /// The key is held down at this moment.
    virtual bool IsKeyDown(int virtualKey) = 0;
    virtual void SendKey(int virtualKey, bool keyUp) = 0;
    /// The Scroll Lock light is on or its key is down.
    virtual bool IsScrollLockOn() = 0;
    /// Keys lent to characters the layout lacks are mapped; they stay so until EndTyping.
    virtual bool HasLentKeys() const = 0;
    /// How long lent keys stay mapped after a script's last key: clients look a key's mapping
    /// up when they read its event, which may be well after it was sent on a loaded machine.
    static constexpr int kLentKeyReadMs = 1000;
    /// The typing of a script is over: keys lent to characters the layout lacks are given back.
    virtual void EndTyping() = 0;
};

}  // namespace recolino::platform
