#include "app/linux_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/settings_test_environment.h"

namespace recolino {
namespace {

TEST(WakeTaskEnvironmentTest, TheWakeUpServiceStartsTheProgramInThisProgramFolder) {
    test::SettingsTestEnvironment environment;
    // Found relative to the current folder, which the service's copy does not share.
    ::setenv("RECOLINO_HOME", "home", 1);
    ::setenv("DISPLAY", ":0", 1);
    const platform::EnvironmentList variables = WakeTaskEnvironment();
    ::unsetenv("RECOLINO_HOME");

    int homes = 0;
    for (const auto& [name, value] : variables) {
        if (name == "RECOLINO_HOME") {
            ++homes;
            EXPECT_EQ(value, environment.Dir().Path());
        }
    }
    EXPECT_EQ(homes, 1);
    EXPECT_NE(std::find(variables.begin(), variables.end(),
                        std::pair<std::string, std::string>{"DISPLAY", ":0"}),
              variables.end());
}

}  // namespace
}  // namespace recolino
