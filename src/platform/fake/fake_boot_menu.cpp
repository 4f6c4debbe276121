#include "platform/fake/fake_boot_menu.h"

#include <algorithm>

#include "shell/strings.h"

namespace recolino::platform {

bool FakeBootMenu::IsBootEntry(std::string_view key) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const BootEntry& e) { return EqualsIgnoreCase(e.Key, key); });
}

bool FakeBootMenu::SetBootDefault(std::string_view key) {
    if (!IsBootEntry(key)) {
        return false;
    }
    defaultsSet.emplace_back(key);
    return true;
}

std::optional<bool> FakeBootMenu::IsRunning(std::string_view key) {
    if (runningKey.empty()) {
        return std::nullopt;
    }
    return EqualsIgnoreCase(runningKey, key);
}

}  // namespace recolino::platform
