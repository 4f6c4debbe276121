#include "app/addon_registration.h"

#include <cstdlib>
#include <optional>

namespace recolino {

namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

WineClickFinder WineClickFinderFor(platform::CommandRunner& runner,
                                   const std::string& executablePath) {
    const std::string prefix =
        WinePrefixFolder(Environment("WINEPREFIX"), Environment("HOME").value_or(""));
    return WineClickFinder(runner, prefix, executablePath);
}

AddOnRegistrationCheck::AddOnRegistrationCheck(platform::ChildRunner& children,
                                               std::function<void()> check)
    : children_(children), check_(std::move(check)) {}

AddOnRegistrationCheck::~AddOnRegistrationCheck() {
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

void AddOnRegistrationCheck::Start() {
    if (thread_.joinable())
        return;
    thread_ = std::thread([this] {
        platform::ChildLimits limits = kAddOnCheckLimits;
        limits.stop = &stop_;
        children_.Run(check_, limits);  // a failed registration is not reported
    });
}

}  // namespace recolino
