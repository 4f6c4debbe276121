#include "platform/fake/fake_keyboard.h"

#include <string_view>

namespace recolino::platform {

namespace {

constexpr int kShift = KeyboardApi::kShiftBit << 8;
constexpr int kScrollLock = 145;

/// Unshifted and shifted sign of each punctuation key of a US keyboard, with its virtual key.
struct PunctuationKey {
    char plain;
    char shifted;
    int virtualKey;
};
constexpr PunctuationKey kPunctuation[] = {
    {';', ':', 0xBA},  {'=', '+', 0xBB}, {',', '<', 0xBC},  {'-', '_', 0xBD},
    {'.', '>', 0xBE},  {'/', '?', 0xBF}, {'`', '~', 0xC0},  {'[', '{', 0xDB},
    {'\\', '|', 0xDC}, {']', '}', 0xDD}, {'\'', '"', 0xDE},
};
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

}  // namespace

FakeKeyboard::FakeKeyboard() {
    for (char c = 'a'; c <= 'z'; ++c) {
        const int key = c - 'a' + 'A';
        layout_[static_cast<char32_t>(c)] = key;
        layout_[static_cast<char32_t>(key)] = kShift | key;
    }
    for (int digit = 0; digit <= 9; ++digit) {
        layout_[static_cast<char32_t>('0' + digit)] = '0' + digit;
        layout_[static_cast<char32_t>(kShiftedDigits[digit])] = kShift | ('0' + digit);
    }
    layout_[U' '] = ' ';
    for (const PunctuationKey& key : kPunctuation) {
        layout_[static_cast<char32_t>(key.plain)] = key.virtualKey;
        layout_[static_cast<char32_t>(key.shifted)] = kShift | key.virtualKey;
    }
}

void FakeKeyboard::SetKeyDown(int virtualKey, bool down) {
    if (down) {
        held_.insert(virtualKey);
    } else {
        held_.erase(virtualKey);
    }
}

int FakeKeyboard::CharToKeyCode(char32_t character) {
    auto it = layout_.find(character);
    return it == layout_.end() ? -1 : it->second;
}

void FakeKeyboard::SendKey(int virtualKey, bool keyUp) {
    events_.push_back(KeyEvent{virtualKey, keyUp});
    if (virtualKey == kScrollLock && !keyUp) {
        scrollLockOn_ = !scrollLockOn_;
    }
}

}  // namespace recolino::platform
