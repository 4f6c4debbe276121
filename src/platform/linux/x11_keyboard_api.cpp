#include "platform/linux/x11_keyboard_api.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>

#include "platform/linux/x11_spare_keycode.h"
#include "platform/linux/x11_virtual_keys.h"
#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino::platform {

namespace {

/// The virtual key Windows gives characters that have no key of their own (VK_PACKET).
constexpr int kVkPacket = 231;

/// The modifier states a character may need, in the order they are tried.
constexpr unsigned kLevelModifierChoices = 4;

/// The server's keyboard map and the current group, for the time of one call.
class XkbKeymap {
  public:
    explicit XkbKeymap(Display* display)
        : desc_(XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd)) {
        XkbStateRec state{};
        if (XkbGetState(display, XkbUseCoreKbd, &state) == Success) {
            group_ = state.group;
        }
        levelThree_ = XkbKeysymToModifiers(display, XK_ISO_Level3_Shift);
    }
    ~XkbKeymap() {
        if (desc_ != nullptr) {
            XkbFreeKeyboard(desc_, 0, True);
        }
    }
    XkbKeymap(const XkbKeymap&) = delete;
    XkbKeymap& operator=(const XkbKeymap&) = delete;

    bool IsValid() const { return desc_ != nullptr; }
    int MinKeycode() const { return desc_->min_key_code; }
    int MaxKeycode() const { return desc_->max_key_code; }
    unsigned LevelThreeMask() const { return levelThree_; }

    /// The keysym the key types with the given real modifiers held, in the current group.
    KeySym KeysymFor(int keycode, unsigned modifiers) const {
        const int groups = XkbKeyNumGroups(desc_, keycode);
        if (groups == 0) {
            return NoSymbol;
        }
        const int group = group_ < groups ? group_ : 0;
        const XkbKeyTypePtr type = XkbKeyKeyType(desc_, keycode, group);
        return XkbKeySymEntry(desc_, keycode, LevelFor(type, modifiers), group);
    }

    /// The virtual key of a key: the one of its unshifted keysym.
    int VirtualKeyOf(int keycode) const { return VirtualKeyOfKeysym(KeysymFor(keycode, 0)); }

    /// The first key whose virtual key is the given one; 0 when none.
    int KeycodeOf(int virtualKey) const {
        for (int keycode = MinKeycode(); keycode <= MaxKeycode(); ++keycode) {
            if (VirtualKeyOf(keycode) == virtualKey) {
                return keycode;
            }
        }
        return 0;
    }

  private:
    static int LevelFor(XkbKeyTypePtr type, unsigned modifiers) {
        const unsigned relevant = modifiers & type->mods.mask;
        for (int i = 0; i < type->map_count; ++i) {
            const XkbKTMapEntryRec& entry = type->map[i];
            if (entry.active && entry.mods.mask == relevant) {
                return entry.level;
            }
        }
        return 0;
    }

    XkbDescPtr desc_;
    int group_ = 0;
    unsigned levelThree_ = 0;
};

/// The modifier bits of a choice (Shift, AltGr, both) and the real modifiers they stand for.
struct ModifierChoice {
    int bits;
    unsigned modifiers;
};

void LogUntypable(char32_t character) {
    char codePoint[16];
    std::snprintf(codePoint, sizeof codePoint, "%04X", static_cast<unsigned>(character));
    LogError(FormatText(TL("LogError.Keys.Untypable",
                           "Zeichen U+%s kann nicht getippt werden: keine Taste der "
                           "Tastaturbelegung und keine freie Taste"),
                        {codePoint}));
}

ModifierChoice ChoiceOf(unsigned index, unsigned levelThreeMask) {
    const bool shift = (index & 1U) != 0;
    const bool altGr = (index & 2U) != 0;
    return {(shift ? KeyboardApi::kShiftBit : 0) | (altGr ? KeyboardApi::kAltGrBit : 0),
            (shift ? static_cast<unsigned>(ShiftMask) : 0U) | (altGr ? levelThreeMask : 0U)};
}

}  // namespace

X11KeyboardApi::X11KeyboardApi(X11Connection& connection) : connection_(connection) {
    if (!connection_.IsOpen()) {
        return;
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    hasXTest_ = XTestQueryExtension(connection_.Get(), &event, &error, &major, &minor) != 0;
    if (!hasXTest_) {
        LogError("The X server has no XTest extension: keys cannot be sent");
    }
}

X11KeyboardApi::~X11KeyboardApi() {
    EndTyping();
}

int X11KeyboardApi::CharToKeyCode(char32_t character) {
    if (!Usable()) {
        return -1;
    }
    X11ErrorTrap trap(connection_.Get());
    const XkbKeymap keymap(connection_.Get());
    if (!keymap.IsValid()) {
        return -1;
    }
    const KeySym wanted = KeysymOfCodePoint(character);
    for (unsigned index = 0; index < kLevelModifierChoices; ++index) {
        const ModifierChoice choice = ChoiceOf(index, keymap.LevelThreeMask());
        if ((choice.bits & kAltGrBit) != 0 && keymap.LevelThreeMask() == 0) {
            continue;
        }
        for (int keycode = keymap.MinKeycode(); keycode <= keymap.MaxKeycode(); ++keycode) {
            const int virtualKey = keymap.VirtualKeyOf(keycode);
            if (virtualKey != 0 && keymap.KeysymFor(keycode, choice.modifiers) == wanted) {
                return virtualKey | (choice.bits << 8);
            }
        }
    }
    return SpareKeyFor(character);
}

int X11KeyboardApi::SpareKeyFor(char32_t character) {
    if (!borrowedKeycodes_.contains(character) && X11SpareKeycode(connection_.Get()).Find() == 0) {
        // Every spare keycode types a character of this script already: give them back.
        EndTyping();
    }
    if (!borrowedKeycodes_.contains(character) && X11SpareKeycode(connection_.Get()).Find() == 0) {
        LogUntypable(character);
        return -1;
    }
    packetCharacter_ = character;
    const bool capital = X11SpareKeycode::IsCapital(KeysymOfCodePoint(character));
    return kVkPacket | (capital ? kShiftBit << 8 : 0);
}

int X11KeyboardApi::BorrowedKeycode(char32_t character) {
    if (auto found = borrowedKeycodes_.find(character); found != borrowedKeycodes_.end()) {
        return found->second;
    }
    X11SpareKeycode spare(connection_.Get());
    const int keycode = spare.Find();
    // Clients using Xlib's keyboard extension that loaded their description while the keycode
    // had no symbols sometimes read the first notice of its new mapping as no symbol; a second
    // notice of the same mapping makes that much rarer.
    const KeySym keysym = KeysymOfCodePoint(character);
    if (keycode == 0 || !spare.Map(keycode, keysym) || !spare.Map(keycode, keysym)) {
        return 0;
    }
    borrowedKeycodes_[character] = keycode;
    return keycode;
}

void X11KeyboardApi::SendSpareKey(bool keyUp) {
    const int keycode = BorrowedKeycode(packetCharacter_);
    if (keycode == 0) {
        LogUntypable(packetCharacter_);
        return;
    }
    X11SpareKeycode(connection_.Get()).Send(keycode, keyUp);
}

void X11KeyboardApi::EndTyping() {
    if (borrowedKeycodes_.empty() || !Usable()) {
        return;
    }
    X11SpareKeycode spare(connection_.Get());
    for (const auto& [character, keycode] : borrowedKeycodes_) {
        spare.Map(keycode, NoSymbol);
    }
    borrowedKeycodes_.clear();
}

bool X11KeyboardApi::IsKeyDown(int virtualKey) {
    if (!Usable()) {
        return false;
    }
    X11ErrorTrap trap(connection_.Get());
    const XkbKeymap keymap(connection_.Get());
    char keys[32] = {};
    XQueryKeymap(connection_.Get(), keys);
    for (int keycode = keymap.MinKeycode(); keymap.IsValid() && keycode <= keymap.MaxKeycode();
         ++keycode) {
        const bool down = (keys[keycode / 8] & (1 << (keycode % 8))) != 0;
        if (down && keymap.VirtualKeyOf(keycode) == virtualKey) {
            return true;
        }
    }
    return false;
}

void X11KeyboardApi::SendKey(int virtualKey, bool keyUp) {
    if (!Usable()) {
        return;
    }
    if (virtualKey == kVkPacket) {
        SendSpareKey(keyUp);
        return;
    }
    X11ErrorTrap trap(connection_.Get());
    const XkbKeymap keymap(connection_.Get());
    const int keycode = keymap.IsValid() ? keymap.KeycodeOf(virtualKey) : 0;
    if (keycode != 0) {
        XTestFakeKeyEvent(connection_.Get(), static_cast<unsigned>(keycode), keyUp ? False : True,
                          CurrentTime);
    }
}

bool X11KeyboardApi::IsScrollLockOn() {
    if (!Usable()) {
        return false;
    }
    Bool on = False;
    {
        X11ErrorTrap trap(connection_.Get());
        int index = 0;
        XkbGetNamedIndicator(connection_.Get(), connection_.Intern("Scroll Lock"), &index, &on,
                             nullptr, nullptr);
    }
    return on != False || IsKeyDown(145);
}

}  // namespace recolino::platform
