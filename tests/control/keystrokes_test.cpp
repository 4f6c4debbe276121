#include "control/keystrokes.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_keyboard.h"

namespace recolino {
namespace {

using platform::KeyboardApi;
using platform::KeyEvent;
using Events = std::vector<KeyEvent>;

constexpr int kShiftCode = KeyboardApi::kShiftBit << 8;

TEST(KeyNameToCode, CharactersComeFromTheLayoutAndWordsFromTheTable) {
    platform::FakeKeyboard keyboard;
    struct Case {
        const char* text;
        std::optional<int> code;
    };
    const Case cases[] = {
        {"a", 'A'},
        {"A", kShiftCode | 'A'},
        {"_", kShiftCode | 0xBD},
        {"Enter", 13},
        {"RETURN", 13},
        {"f1", 112},
        {"F12", 123},
        {"prior", 33},
        {"PageUp", 33},
        {"next", 34},
        {"pagedown", 34},
        {"backspace", 8},
        {"page up", std::nullopt},
        {"f13", std::nullopt},
        {"", std::nullopt},
        {"\xC3\xA4", 255},  // ä: one character without a key on the layout
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KeyNameToCode(keyboard, c.text), c.code);
    }
}

struct ActionCase {
    const char* name;
    const char* action;
    const char* key;
    std::vector<int> held;
    Events events;
    const char* result;
};

TEST(KeyAction, SendsModifiersKeyAndModifierUpsInThisOrder) {
    const ActionCase cases[] = {
        {"capital without Shift held",
         "press",
         "A",
         {},
         {{16, false}, {'A', false}, {'A', true}, {16, true}},
         "pressed A"},
        {"capital with Shift held", "press", "A", {16}, {{'A', false}, {'A', true}}, "pressed A"},
        {"hold the shift key word", "hold", "shift", {}, {{16, false}}, "holding shift"},
        {"release the shift key word", "release", "shift", {16}, {{16, true}}, "released shift"},
        {"action word in any case",
         "PRESS",
         "PageUp",
         {},
         {{33, false}, {33, true}},
         "pressed PageUp"},
        {"unknown key sends nothing", "press", "page up", {}, {}, ""},
        {"unknown action still moves the modifiers",
         "push",
         "A",
         {},
         {{16, false}, {16, true}},
         "error: unknown KeyAction"},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FakeKeyboard keyboard;
        for (int key : c.held) {
            keyboard.SetKeyDown(key, true);
        }
        EXPECT_EQ(KeyAction(keyboard, c.action, c.key, false), c.result);
        EXPECT_EQ(keyboard.Events(), c.events);
    }
}

TEST(KeyAction, ModifiersGoDownShiftControlAltAltGrAndUpInTheSameOrder) {
    platform::FakeKeyboard keyboard;
    const int allBits = KeyboardApi::kShiftBit | KeyboardApi::kControlBit | KeyboardApi::kAltBit |
                        KeyboardApi::kAltGrBit;
    keyboard.SetCharKey(U'@', (allBits << 8) | 'Q');
    keyboard.SetKeyDown(kVkControl, true);
    EXPECT_EQ(KeyAction(keyboard, "press", "@", false), "pressed @");
    const Events expected = {{16, false}, {18, false}, {165, false}, {'Q', false},
                             {'Q', true}, {16, true},  {18, true},   {165, true}};
    EXPECT_EQ(keyboard.Events(), expected);
}

TEST(KeyAction, SimulationSendsNothingAndTellsTheSame) {
    platform::FakeKeyboard keyboard;
    EXPECT_EQ(KeyAction(keyboard, "press", "A", true), "pressed A");
    EXPECT_EQ(KeyAction(keyboard, "hold", "alt", true), "holding alt");
    EXPECT_EQ(KeyAction(keyboard, "bogus", "alt", true), "error: unknown KeyAction");
    EXPECT_TRUE(keyboard.Events().empty());
}

TEST(ToggleScrollLock, PressesAndReleasesScrollLock) {
    platform::FakeKeyboard keyboard;
    ToggleScrollLock(keyboard);
    EXPECT_EQ(keyboard.Events(), (Events{{145, false}, {145, true}}));
    EXPECT_TRUE(keyboard.IsScrollLockOn());
}

}  // namespace
}  // namespace recolino
