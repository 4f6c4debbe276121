#include "platform/linux/x11_virtual_keys.h"

#include <X11/keysym.h>

#include <unordered_map>

namespace recolino::platform {

namespace {

constexpr unsigned long kUnicodeKeysymBase = 0x01000000;

const std::unordered_map<unsigned long, int>& NamedKeys() {
    static const std::unordered_map<unsigned long, int> keys = {
        {XK_BackSpace, 8},
        {XK_Tab, 9},
        {XK_Return, 13},
        {XK_Shift_L, 16},
        {XK_Shift_R, 16},
        {XK_Control_L, 17},
        {XK_Control_R, 17},
        {XK_Alt_L, 18},
        {XK_Alt_R, 18},
        {XK_Caps_Lock, 20},
        {XK_Escape, 27},
        {XK_space, 32},
        {XK_Prior, 33},
        {XK_Next, 34},
        {XK_End, 35},
        {XK_Home, 36},
        {XK_Left, 37},
        {XK_Up, 38},
        {XK_Right, 39},
        {XK_Down, 40},
        {XK_Insert, 45},
        {XK_Delete, 46},
        {XK_Super_L, 91},
        {XK_Super_R, 92},
        {XK_Menu, 93},
        {XK_Scroll_Lock, 145},
        {XK_ISO_Level3_Shift, 165},
        // Signs of the main block, US and German layouts.
        {XK_semicolon, 0xBA},
        {XK_udiaeresis, 0xBA},
        {XK_equal, 0xBB},
        {XK_plus, 0xBB},
        {XK_comma, 0xBC},
        {XK_minus, 0xBD},
        {XK_period, 0xBE},
        {XK_slash, 0xBF},
        {XK_numbersign, 0xBF},
        {XK_grave, 0xC0},
        {XK_odiaeresis, 0xC0},
        {XK_bracketleft, 0xDB},
        {XK_ssharp, 0xDB},
        {XK_backslash, 0xDC},
        {XK_asciicircum, 0xDC},
        {XK_dead_circumflex, 0xDC},
        {XK_bracketright, 0xDD},
        {XK_dead_acute, 0xDD},
        {XK_apostrophe, 0xDE},
        {XK_adiaeresis, 0xDE},
        {XK_less, 0xE2},
    };
    return keys;
}

}  // namespace

int VirtualKeyOfKeysym(unsigned long keysym) {
    if (keysym >= XK_a && keysym <= XK_z) {
        return static_cast<int>(keysym - XK_a) + 'A';
    }
    if (keysym >= XK_0 && keysym <= XK_9) {
        return static_cast<int>(keysym - XK_0) + '0';
    }
    if (keysym >= XK_F1 && keysym <= XK_F12) {
        return static_cast<int>(keysym - XK_F1) + 112;
    }
    const auto& named = NamedKeys();
    auto found = named.find(keysym);
    return found == named.end() ? 0 : found->second;
}

unsigned long KeysymOfCodePoint(char32_t codePoint) {
    const bool latin1 =
        (codePoint >= 0x20 && codePoint <= 0x7E) || (codePoint >= 0xA0 && codePoint <= 0xFF);
    return latin1 ? codePoint : kUnicodeKeysymBase | codePoint;
}

}  // namespace recolino::platform
