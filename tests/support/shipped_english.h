#pragma once

#include <string>

#include "shell/translator.h"

namespace recolino::test {

/// The shipped English translation is the current one while this lives; afterwards the
/// built-in German texts are. Only for test programs, which know the source folder.
class ShippedEnglish {
  public:
    ShippedEnglish() {
        SetLanguageFile(std::string(RECOLINO_SOURCE_DIR) + "/language/English.lng");
    }
    ~ShippedEnglish() { SetLanguageFile(""); }
    ShippedEnglish(const ShippedEnglish&) = delete;
    ShippedEnglish& operator=(const ShippedEnglish&) = delete;
};

}  // namespace recolino::test
