#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard_api.h"

namespace recolino {

/// Virtual keys of the modifiers and of Scroll Lock.
inline constexpr int kVkShift = 16;
inline constexpr int kVkControl = 17;
inline constexpr int kVkAlt = 18;
inline constexpr int kVkScrollLock = 145;
inline constexpr int kVkAltGr = 165;

/// A single character: the current layout's key with its modifier bits (a character the layout
/// cannot type gives key 255 without modifiers, and still counts as found). A longer text: the
/// key word (lower-cased) of the key-word table, without modifier bits; nothing when unknown.
std::optional<int> KeyNameToCode(platform::KeyboardApi& keyboard, std::string_view keyText);

/// Sends "press", "hold" or "release" (any case) of the key with the modifiers it needs that are
/// not already down, and tells what was done: "pressed x", "holding x", "released x",
/// "error: unknown KeyAction" (the modifiers still go down and up), or "" for an unknown key
/// (nothing sent). A simulation sends nothing and tells the same.
std::string KeyAction(platform::KeyboardApi& keyboard, std::string_view action,
                      std::string_view keyText, bool simulate);

/// One Scroll Lock press and release.
void ToggleScrollLock(platform::KeyboardApi& keyboard);

}  // namespace recolino
