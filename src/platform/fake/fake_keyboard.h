#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/keyboard_api.h"

namespace recolino::platform {

struct KeyEvent {
    int virtualKey = 0;
    bool keyUp = false;
    bool operator==(const KeyEvent&) const = default;
};

/// Records the key events sent. Its layout is a US keyboard (letters, digits, blank and the
/// punctuation of the main block, capitals and shifted signs with Shift); SetCharKey adds or
/// changes characters. Held keys are set by the test; Scroll Lock presses toggle the light.
class FakeKeyboard : public KeyboardApi {
  public:
    FakeKeyboard();

    void SetCharKey(char32_t character, int keyCode) { layout_[character] = keyCode; }
    void SetKeyDown(int virtualKey, bool down);
    void SetScrollLockOn(bool on) { scrollLockOn_ = on; }
    const std::vector<KeyEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }

    int CharToKeyCode(char32_t character) override;
    bool IsKeyDown(int virtualKey) override { return held_.contains(virtualKey); }
    void SendKey(int virtualKey, bool keyUp) override;
    bool IsScrollLockOn() override { return scrollLockOn_; }
    void SetLentKeys(bool lent) { lentKeys_ = lent; }
    bool HasLentKeys() const override { return lentKeys_; }
    void EndTyping() override {
        lentKeys_ = false;
        ++typingEnds_;
    }
    int TypingEnds() const { return typingEnds_; }

  private:
    std::map<char32_t, int> layout_;
    std::set<int> held_;
    std::vector<KeyEvent> events_;
    bool scrollLockOn_ = false;
    int typingEnds_ = 0;
    bool lentKeys_ = false;
};

}  // namespace recolino::platform
