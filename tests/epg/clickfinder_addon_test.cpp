#include "epg/clickfinder_addon.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/fake/fake_registry.h"

namespace recolino {
namespace {

using platform::RegistryRoot;

constexpr auto kMachine = RegistryRoot::LocalMachine;
const std::string kAddOnKey = std::string(kClickFinderKey) + "\\AddOn_Recolino";

class ClickFinderAddOnTest : public ::testing::Test {
  protected:
    ClickFinderSite Site(const std::string& programPath = "Z:\\opt\\recolino\\recolino") {
        return {registry, kClickFinderKey, programPath,
                [this](const std::string& path) { return existingFiles.contains(path); }};
    }
    void InstallGuide(const std::string& addOns) {
        registry.WriteString(kMachine, kClickFinderKey, "AddOns", addOns);
    }
    std::string AddOns() { return registry.ReadString(kMachine, kClickFinderKey, "AddOns"); }
    std::string RegisteredExe() { return registry.ReadString(kMachine, kAddOnKey, "ExeDateiname"); }

    platform::FakeRegistry registry;
    std::set<std::string> existingFiles;
};

TEST_F(ClickFinderAddOnTest, AddOnListEditsKeepOtherEntries) {
    struct Case {
        const char* before;
        const char* added;
        const char* removed;
    };
    const Case cases[] = {
        {"", "Recolino", ""},
        {"a,b", "a,b,Recolino", "a,b,"},  // only a following comma goes
        {"Recolino,b", "Recolino,b", "b"},
        {"a,Recolino,b", "a,Recolino,b", "a,b"},
        {"Recolino", "Recolino", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(AddOnsWithRecolino(c.before), c.added);
        EXPECT_EQ(AddOnsWithoutRecolino(c.added), c.removed);
    }
}

TEST_F(ClickFinderAddOnTest, CheckWritesTheAddOnKeyWhenTheGuideProgramIsThere) {
    InstallGuide("a,b");
    CheckClickFinderPlugin(Site());
    EXPECT_EQ(AddOns(), "a,b,Recolino");
    EXPECT_EQ(registry.ReadString(kMachine, kAddOnKey, "AddOnName"), "Recolino");
    EXPECT_EQ(registry.ReadInteger(kMachine, kAddOnKey, "EinbindungsModus"), 3);
    EXPECT_EQ(RegisteredExe(), "Z:\\opt\\recolino\\recolino");
    EXPECT_EQ(registry.ReadString(kMachine, kAddOnKey, "KurzBeschreibung"),
              "Aufnehmen mit Recolino");
    EXPECT_EQ(registry.ReadString(kMachine, kAddOnKey, "LangBeschreibung"),
              "Aufnehmen mit Recolino");
    EXPECT_TRUE(registry.ValueExists(kMachine, kAddOnKey, "ParameterFest"));
    EXPECT_EQ(registry.ReadString(kMachine, kAddOnKey, "ParameterFest"), "");
    EXPECT_EQ(registry.ReadInteger(kMachine, kAddOnKey, "ParameterZusatz"), 3);
    EXPECT_EQ(registry.ReadString(kMachine, kAddOnKey, "SpezialButtonGrafikName"), "addon");
    EXPECT_EQ(registry.ReadString(kMachine, kAddOnKey, "SpezialButtonToolTiptext"), "Recolino");
}

TEST_F(ClickFinderAddOnTest, WithoutTheGuideProgramNothingIsWritten) {
    CheckClickFinderPlugin(Site());
    RemoveClickFinderPlugin(Site());
    EXPECT_FALSE(registry.KeyExists(kMachine, kClickFinderKey));
    EXPECT_FALSE(registry.KeyExists(kMachine, kAddOnKey));
}

TEST_F(ClickFinderAddOnTest, CheckRewritesOnlyAKeyWhoseProgramIsGone) {
    InstallGuide("Recolino");
    CheckClickFinderPlugin(Site("Z:\\old\\recolino"));
    existingFiles.insert("Z:\\old\\recolino");
    CheckClickFinderPlugin(Site("Z:\\new\\recolino"));
    EXPECT_EQ(RegisteredExe(), "Z:\\old\\recolino") << "another existing copy keeps it";

    existingFiles.clear();  // the program moved; the old file is gone
    CheckClickFinderPlugin(Site("Z:\\new\\recolino"));
    EXPECT_EQ(RegisteredExe(), "Z:\\new\\recolino");
    EXPECT_EQ(AddOns(), "Recolino");
}

TEST_F(ClickFinderAddOnTest, RemovalLeavesARegistrationOfAnotherExistingCopy) {
    struct Case {
        const char* name;
        const char* registeredExe;
        bool registeredExists;
        bool removed;
    };
    const Case cases[] = {
        {"own registration", "Z:\\opt\\recolino\\recolino", true, true},
        {"other copy still there", "Z:\\other\\recolino", true, false},
        {"other copy gone", "Z:\\other\\recolino", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallGuide("a,Recolino,b");
        InstallClickFinderPlugin(Site(c.registeredExe));
        existingFiles =
            c.registeredExists ? std::set<std::string>{c.registeredExe} : std::set<std::string>{};
        RemoveClickFinderPlugin(Site());
        EXPECT_EQ(registry.KeyExists(kMachine, kAddOnKey), !c.removed);
        EXPECT_EQ(AddOns(), c.removed ? "a,b" : "a,Recolino,b");
    }
}

}  // namespace
}  // namespace recolino
