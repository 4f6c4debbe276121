#include "app/display_check.h"

#include <gtest/gtest.h>

#include <map>

namespace recolino {
namespace {

TEST(DisplayCheckTest, TheScreenAndTheXServerAreFoundFromTheEnvironment) {
    using Env = std::map<std::string, std::string>;
    const struct {
        const char* what;
        Env env;
        bool xAnswers;
        DisplayReach expected;
    } cases[] = {
        {"nothing at all", {}, false, DisplayReach::NoScreen},
        {"X server", {{"DISPLAY", ":0"}}, true, DisplayReach::X11},
        {"X server that does not answer", {{"DISPLAY", ":9"}}, false, DisplayReach::NoScreen},
        {"Wayland with Xwayland",
         {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         true,
         DisplayReach::X11},
        {"Wayland alone", {{"WAYLAND_DISPLAY", "wayland-0"}}, false, DisplayReach::WaylandWithoutX},
        {"offscreen chosen", {{"QT_QPA_PLATFORM", "offscreen"}}, false, DisplayReach::X11},
        {"xcb chosen without an X server",
         {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         false,
         DisplayReach::NoScreen},
        {"wayland chosen without a compositor",
         {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}},
         true,
         DisplayReach::NoScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto environment = [&c](const char* name) {
            const auto found = c.env.find(name);
            return found == c.env.end() ? std::string() : found->second;
        };
        EXPECT_EQ(FindDisplay(environment, [&c] { return c.xAnswers; }), c.expected);
    }
}

}  // namespace
}  // namespace recolino
