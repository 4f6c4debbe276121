#include "platform/linux/x11_virtual_keys.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace recolino::platform {
namespace {

TEST(VirtualKeyOfKeysym, KeysOfTheKeyWordTableAndTheMainBlock) {
    struct Case {
        unsigned long keysym;
        int virtualKey;
    };
    const Case cases[] = {
        {XK_a, 'A'},
        {XK_z, 'Z'},
        {XK_0, '0'},
        {XK_9, '9'},
        {XK_Return, 13},
        {XK_Escape, 27},
        {XK_F1, 112},
        {XK_F12, 123},
        {XK_Prior, 33},
        {XK_Next, 34},
        {XK_Shift_L, 16},
        {XK_Shift_R, 16},
        {XK_Alt_L, 18},
        {XK_Scroll_Lock, 145},
        {XK_ISO_Level3_Shift, 165},
        {XK_comma, 0xBC},
        {XK_minus, 0xBD},
        {XK_odiaeresis, 0xC0},
        {XK_ssharp, 0xDB},
        {XK_A, 0},
        {XK_F13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keysym);
        EXPECT_EQ(VirtualKeyOfKeysym(c.keysym), c.virtualKey);
    }
}

TEST(KeysymOfCodePoint, Latin1DirectlyOtherwiseUnicodeKeysyms) {
    EXPECT_EQ(KeysymOfCodePoint(U'A'), static_cast<unsigned long>(XK_A));
    EXPECT_EQ(KeysymOfCodePoint(U'_'), static_cast<unsigned long>(XK_underscore));
    EXPECT_EQ(KeysymOfCodePoint(U'\u00E4'), static_cast<unsigned long>(XK_adiaeresis));
    EXPECT_EQ(KeysymOfCodePoint(U'\u20AC'), 0x010020ACUL);
}

}  // namespace
}  // namespace recolino::platform
