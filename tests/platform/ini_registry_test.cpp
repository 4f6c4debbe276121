#include "platform/linux/ini_registry.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace recolino::platform {
namespace {

constexpr auto kUser = RegistryRoot::CurrentUser;
constexpr auto kMachine = RegistryRoot::LocalMachine;
const std::string kKey = "Software\\Freeware\\VirtualDub\\Capture";

TEST(IniRegistry, ReadsWhatAUserWroteIntoTheFile) {
    test::TempDir dir;
    test::WriteBytes(dir.File("registry.ini"),
                     "[HKEY_CURRENT_USER\\Software\\Freeware\\VirtualDub\\Capture]\r\n"
                     "Multisegment=1\r\n"
                     "Capture File=/video/capture.avi\r\n"
                     "Broken=1x\r\n"
                     "[HKEY_CURRENT_USER\\Control Panel\\PowerCfg\\PowerPolicies\\0]\r\n"
                     "Policies=hex:00,ff, B0 ,04\r\n"
                     "Text=hello\r\n");
    IniRegistry registry(dir.File("registry.ini"));
    EXPECT_TRUE(registry.KeyExists(kUser, "software\\freeware\\virtualdub\\capture"));
    EXPECT_FALSE(registry.KeyExists(kMachine, kKey));
    EXPECT_TRUE(registry.ValueExists(kUser, kKey, "multisegment"));
    EXPECT_FALSE(registry.ValueExists(kUser, kKey, "Number"));
    EXPECT_EQ(registry.ReadInteger(kUser, kKey, "Multisegment"), 1);
    EXPECT_EQ(registry.ReadInteger(kUser, kKey, "Broken"), std::nullopt);
    EXPECT_EQ(registry.ReadInteger(kUser, kKey, "Missing"), std::nullopt);
    EXPECT_EQ(registry.ReadString(kUser, kKey, "Capture File"), "/video/capture.avi");
    EXPECT_EQ(registry.ReadString(kUser, kKey, "Missing"), "");
    const std::string policies = "Control Panel\\PowerCfg\\PowerPolicies\\0";
    EXPECT_EQ(registry.ReadBinary(kUser, policies, "Policies"),
              (std::vector<std::uint8_t>{0x00, 0xFF, 0xB0, 0x04}));
    EXPECT_EQ(registry.ReadBinary(kUser, policies, "Text"), std::nullopt);
}

TEST(IniRegistry, WritesCreateKeysAndDeletesRemoveThem) {
    test::TempDir dir;
    IniRegistry registry(dir.File("registry.ini"));
    registry.WriteInteger(kUser, kKey, "Multisegment", 0);
    registry.WriteString(kMachine, "Software\\Other", "Name", "a=b");
    IniRegistry reopened(dir.File("registry.ini"));
    EXPECT_EQ(reopened.ReadInteger(kUser, kKey, "Multisegment"), 0);
    EXPECT_EQ(reopened.ReadString(kMachine, "Software\\Other", "Name"), "a=b");

    registry.DeleteValue(kUser, kKey, "Multisegment");
    EXPECT_FALSE(reopened.ValueExists(kUser, kKey, "Multisegment"));
    registry.DeleteKey(kMachine, "Software\\Other");
    EXPECT_FALSE(reopened.KeyExists(kMachine, "Software\\Other"));
    registry.DeleteKey(kMachine, "Software\\Never");  // nothing to do
}

TEST(ParseRegistryHex, OnlyWellFormedByteLists) {
    EXPECT_EQ(ParseRegistryHex("hex:"), std::vector<std::uint8_t>{});
    EXPECT_EQ(ParseRegistryHex("HEX:0a,1"), (std::vector<std::uint8_t>{0x0A, 0x01}));
    EXPECT_EQ(ParseRegistryHex("hex:0a,,1"), std::nullopt);
    EXPECT_EQ(ParseRegistryHex("hex:100"), std::nullopt);
    EXPECT_EQ(ParseRegistryHex("hex:zz"), std::nullopt);
    EXPECT_EQ(ParseRegistryHex("0a,01"), std::nullopt);
}

}  // namespace
}  // namespace recolino::platform
