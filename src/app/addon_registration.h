#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "epg/wine_clickfinder.h"
#include "platform/child_runner.h"

namespace recolino {

/// The guide program's add-on registration in the Wine prefix of this user's environment
/// ($WINEPREFIX, else ~/.wine), for this program file.
WineClickFinder WineClickFinderFor(platform::CommandRunner& runner,
                                   const std::string& executablePath);

/// What the registration check may take: each `wine reg` call can take seconds with a slow
/// Wine, and a first registration makes a dozen of them.
inline constexpr platform::ChildLimits kAddOnCheckLimits{std::chrono::minutes(5),
                                                         std::size_t{1} << 30};

/// Runs the add-on registration check once, in the background: on a thread of its own, the
/// work in a child process (children) that a close-down kills, so that neither the recorder's
/// tick nor its shut-down waits for Wine. The check logs nothing (it runs in the child).
class AddOnRegistrationCheck {
  public:
    AddOnRegistrationCheck(platform::ChildRunner& children, std::function<void()> check);
    /// Stops a check still running and waits for its thread.
    ~AddOnRegistrationCheck();
    AddOnRegistrationCheck(const AddOnRegistrationCheck&) = delete;
    AddOnRegistrationCheck& operator=(const AddOnRegistrationCheck&) = delete;

    /// Starts the check; later calls do nothing.
    void Start();

  private:
    platform::ChildRunner& children_;
    std::function<void()> check_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace recolino
