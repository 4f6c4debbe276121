// gtest first: the X11 headers define macros (None, Bool) that its headers trip on.
#include <gtest/gtest.h>

#include "support/settings_test_environment.h"

#include "platform/linux/x11_connection.h"

namespace recolino::platform {
namespace {

TEST(X11ConnectionTest, AMissingDisplayIsLoggedOnceHoweverManyConnectionsTryIt) {
    test::SettingsTestEnvironment environment;
    // The window services and the guide's worker each open their own connection.
    const X11Connection windows(":4711");
    const X11Connection guide(":4711");
    EXPECT_FALSE(windows.IsOpen());
    EXPECT_FALSE(guide.IsOpen());
    ASSERT_EQ(environment.Errors().size(), 1u);
    EXPECT_NE(environment.Errors()[0].find("Kein X-Display"), std::string::npos);
}

}  // namespace
}  // namespace recolino::platform
