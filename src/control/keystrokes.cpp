#include "control/keystrokes.h"

#include <map>

#include "control/utf8_characters.h"
#include "shell/strings.h"

namespace recolino {

namespace {

using platform::KeyboardApi;

/// The layout's answer for a character without a key, sign-extended: key byte 255, no bits.
constexpr int kNoKey = 255;

struct Modifier {
    int bit;
    int virtualKey;
};
/// Sent down in this order and up in this order.
constexpr Modifier kModifiers[] = {
    {KeyboardApi::kShiftBit, kVkShift},
    {KeyboardApi::kControlBit, kVkControl},
    {KeyboardApi::kAltBit, kVkAlt},
    {KeyboardApi::kAltGrBit, kVkAltGr},
};

const std::map<std::string, int, std::less<>>& KeyWords() {
    static const std::map<std::string, int, std::less<>> words = [] {
        std::map<std::string, int, std::less<>> table = {
            {"enter", 13}, {"return", 13},   {"alt", 18},    {"shift", 16},    {"control", 17},
            {"tab", 9},    {"escape", 27},   {"space", 32},  {"lwin", 91},     {"rwin", 92},
            {"apps", 93},  {"up", 38},       {"down", 40},   {"left", 37},     {"right", 39},
            {"prior", 33}, {"pagedown", 34}, {"pageup", 33}, {"next", 34},     {"end", 35},
            {"home", 36},  {"insert", 45},   {"delete", 46}, {"capslock", 20}, {"backspace", 8},
        };
        for (int n = 1; n <= 12; ++n) {
            table["f" + std::to_string(n)] = 111 + n;
        }
        return table;
    }();
    return words;
}

/// Sends the key-down of every modifier in bits that is not held already; returns the bits of
/// the modifiers it is responsible for releasing.
int PressModifiers(KeyboardApi& keyboard, int bits, bool simulate) {
    for (const Modifier& modifier : kModifiers) {
        if ((bits & modifier.bit) == 0) {
            continue;
        }
        if (keyboard.IsKeyDown(modifier.virtualKey)) {
            bits &= ~modifier.bit;
        } else if (!simulate) {
            keyboard.SendKey(modifier.virtualKey, false);
        }
    }
    return bits;
}

void ReleaseModifiers(KeyboardApi& keyboard, int bits, bool simulate) {
    for (const Modifier& modifier : kModifiers) {
        if ((bits & modifier.bit) != 0 && !simulate) {
            keyboard.SendKey(modifier.virtualKey, true);
        }
    }
}

/// Sends the key events of the action; the result text, or the error text for an unknown one.
std::string ActOnKey(KeyboardApi& keyboard, std::string_view action, int key,
                     std::string_view keyText, bool simulate) {
    const std::string word = ToLower(action);
    const bool press = word == "press";
    if (!press && word != "hold" && word != "release") {
        return "error: unknown KeyAction";
    }
    if (!simulate && word != "release") {
        keyboard.SendKey(key, false);
    }
    if (!simulate && word != "hold") {
        keyboard.SendKey(key, true);
    }
    const char* done = press ? "pressed " : word == "hold" ? "holding " : "released ";
    return done + std::string(keyText);
}

}  // namespace

std::optional<int> KeyNameToCode(KeyboardApi& keyboard, std::string_view keyText) {
    if (const std::optional<char32_t> character = SingleCharacter(keyText)) {
        const int code = keyboard.CharToKeyCode(*character);
        return code < 0 ? kNoKey : code;
    }
    const auto& words = KeyWords();
    auto found = words.find(ToLower(keyText));
    if (found == words.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string KeyAction(KeyboardApi& keyboard, std::string_view action, std::string_view keyText,
                      bool simulate) {
    const std::optional<int> code = KeyNameToCode(keyboard, keyText);
    if (!code) {
        return "";
    }
    const int modifiers = PressModifiers(keyboard, *code / 256, simulate);
    std::string result = ActOnKey(keyboard, action, *code & 0xFF, keyText, simulate);
    ReleaseModifiers(keyboard, modifiers, simulate);
    return result;
}

void ToggleScrollLock(KeyboardApi& keyboard) {
    keyboard.SendKey(kVkScrollLock, false);
    keyboard.SendKey(kVkScrollLock, true);
}

}  // namespace recolino
