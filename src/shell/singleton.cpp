#include "shell/singleton.h"

#include <stdexcept>

namespace recolino {

namespace {

std::string& Registry() {
    static std::string registry;
    return registry;
}

/// Position of the whole entry "name;" in the registry, or npos. Entries are compared whole,
/// so a registered "XTDVR" does not count as "TDVR".
std::size_t FindEntry(std::string_view className) {
    const std::string& registry = Registry();
    const std::string entry = std::string(className) + ";";
    for (std::size_t pos = registry.find(entry); pos != std::string::npos;
         pos = registry.find(entry, pos + 1)) {
        if (pos == 0 || registry[pos - 1] == ';') {
            return pos;
        }
    }
    return std::string::npos;
}

}  // namespace

void RegisterSingleton(std::string_view className) {
    if (FindEntry(className) != std::string::npos) {
        throw std::logic_error("Already Created");
    }
    Registry().append(className).append(";");
}

void UnregisterSingleton(std::string_view className) {
    const std::size_t pos = FindEntry(className);
    if (pos != std::string::npos) {
        Registry().erase(pos, className.size() + 1);
    }
}

const std::string& SingletonRegistry() {
    return Registry();
}

}  // namespace recolino
