#pragma once

namespace recolino::platform {

/// The Windows virtual key of a key whose unshifted keysym is the given one; 0 when it has
/// none. Letters and digits are their upper-case ASCII codes; the signs of the main block get
/// the "OEM" codes Windows gives them on US and German layouts; AltGr (ISO_Level3_Shift) is 165.
int VirtualKeyOfKeysym(unsigned long keysym);

/// The keysym that types a Unicode code point (Latin-1 keysyms are the code point itself).
unsigned long KeysymOfCodePoint(char32_t codePoint);

}  // namespace recolino::platform
