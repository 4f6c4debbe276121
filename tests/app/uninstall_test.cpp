#include "app/uninstall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/fake/fake_instance_channel.h"
#include "support/settings_test_environment.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

namespace fs = std::filesystem;

class UninstallTest : public ::testing::Test {
  protected:
    std::string Catalogue() const { return environment_.Dir().File("RecDB.mdb"); }
    void WriteCatalogue(std::uintmax_t bytes) const {
        test::WriteBytes(Catalogue(), std::string(bytes, '\0'));
    }

    test::SettingsTestEnvironment environment_;
    platform::FakeInstanceBus bus_;
};

TEST_F(UninstallTest, OnlyACatalogueBelowTheEmptySizeIsDeleted) {
    const struct {
        std::uintmax_t bytes;
        bool kept;
        bool compactionNoted;
    } cases[] = {
        {kEmptyCatalogueBytes - 1, false, false},
        {kEmptyCatalogueBytes, true, false},
        {kEmptyCatalogueBytes + 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        WriteCatalogue(c.bytes);
        environment_.Log().SetLogFile("lino.log");
        fs::remove(environment_.Dir().File("lino.log"));

        CleanUpCatalogue(Catalogue());

        EXPECT_EQ(fs::exists(Catalogue()), c.kept);
        const bool noted =
            test::ReadBytes(environment_.Dir().File("lino.log")).find("nicht komprimiert") !=
            std::string::npos;
        EXPECT_EQ(noted, c.compactionNoted);
    }
}

TEST_F(UninstallTest, AMissingCatalogueOrAFolderOfThatNameIsLeftAlone) {
    CleanUpCatalogue(Catalogue());
    fs::create_directory(Catalogue());
    CleanUpCatalogue(Catalogue());
    EXPECT_TRUE(fs::is_directory(Catalogue()));
    EXPECT_TRUE(environment_.Errors().empty());
}

TEST_F(UninstallTest, RemovesRegistrationAndDriverAndTheCatalogueOnlyWhileNoCopyRuns) {
    std::vector<std::string> steps;
    const UninstallSteps uninstall{[&steps] { steps.push_back("add-on"); },
                                   [&steps] { steps.push_back("driver"); }};
    WriteCatalogue(100);
    auto running = std::make_unique<platform::FakeInstanceChannel>(bus_);
    ASSERT_EQ(running->ClaimOrForward({}), platform::InstanceRole::First);
    platform::FakeInstanceChannel uninstaller(bus_);

    RunUninstall(uninstall, uninstaller, Catalogue());
    EXPECT_EQ(steps, (std::vector<std::string>{"add-on", "driver"}));
    EXPECT_TRUE(fs::exists(Catalogue()));

    running.reset();
    RunUninstall(UninstallSteps{}, uninstaller, Catalogue());
    EXPECT_FALSE(fs::exists(Catalogue()));
}

}  // namespace
}  // namespace recolino
