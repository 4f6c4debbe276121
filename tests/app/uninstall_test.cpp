#include "app/uninstall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/fake/fake_instance_channel.h"
#include "recdb/rec_db.h"
#include "support/settings_test_environment.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

namespace fs = std::filesystem;

class UninstallTest : public ::testing::Test {
  protected:
    std::string Catalogue() const { return environment_.Dir().File("RecDB.mdb"); }
    /// A catalogue file with the given recordings; padding (bytes) is stored and deleted again,
    /// so the file keeps its size.
    void WriteCatalogue(int recordings, std::size_t padding = 0) const {
        fs::remove(Catalogue());
        TRecDB catalogue(Catalogue());
        if (padding > 0) {
            catalogue.NewRecording().SetDescription(std::string(padding, 'x'));
            catalogue.Delete(0);
        }
        for (int i = 0; i < recordings; ++i) {
            catalogue.NewRecording().SetTitle("Tatort");
        }
    }

    test::SettingsTestEnvironment environment_;
    platform::FakeInstanceBus bus_;
};

TEST_F(UninstallTest, OnlyACatalogueWithoutRecordingsIsDeleted) {
    const struct {
        const char* name;
        int recordings;
        std::size_t padding;
        bool kept;
    } cases[] = {
        {"empty", 0, 0, false},
        {"one recording in a small file", 1, 0, true},
        {"emptied, above the compaction size", 0, 200'000, false},
        {"recordings above the compaction size", 2, 200'000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCatalogue(c.recordings, c.padding);
        ASSERT_EQ(fs::file_size(Catalogue()) > kEmptyCatalogueBytes, c.padding > 0);

        CleanUpCatalogue(Catalogue());

        EXPECT_EQ(fs::exists(Catalogue()), c.kept);
        if (c.kept) {
            EXPECT_EQ(TRecDB(Catalogue()).Count(), c.recordings);
            EXPECT_LE(fs::file_size(Catalogue()), kEmptyCatalogueBytes);  // compacted
        }
    }
    EXPECT_TRUE(environment_.Errors().empty());
}

TEST_F(UninstallTest, AFileThatIsNoCatalogueIsKeptAndLogged) {
    test::WriteBytes(Catalogue(), std::string(100, '\0'));
    CleanUpCatalogue(Catalogue());
    EXPECT_EQ(test::ReadBytes(Catalogue()), std::string(100, '\0'));
    EXPECT_TRUE(environment_.HasError("bleibt erhalten"));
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
    WriteCatalogue(0);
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
