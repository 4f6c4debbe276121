#include "shell/password_cipher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/settings_test_environment.h"

namespace recolino {
namespace {

// 00 01 .. 0F
constexpr PasswordKey kKey = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

TEST(PasswordCipherTest, MatchesBlowfishEcbWithTheFinalCountBlock) {
    // Expected values made with "openssl enc -bf-ecb -nopad" on the padded bytes.
    struct Case {
        const char* password;
        const char* stored;
    } cases[] = {
        {"", "uZXyTd/oe/A="},                          // one block: seven zeros, count 0
        {"geheim", "ZYqtTInRDIw="},                    // "geheim" 00 06
        {"abcdefgh", "GCZgUVahytO5lfJN3+h78A=="},      // full block, then the zero block
        {"Passwort1234", "MuCu+W7QMiXdk9M6ZhBONg=="},  // "1234" 00 00 00 04
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        EXPECT_EQ(EncipherPassword(c.password, kKey), c.stored);
        EXPECT_EQ(DecipherPassword(c.stored, kKey), c.password);
    }
}

TEST(PasswordCipherTest, RoundTripsEveryLengthAroundTheBlockSize) {
    const std::string source = "Ää ß;\"=Passwort mit Umlauten";
    for (std::size_t length = 0; length <= source.size(); ++length) {
        const std::string password = source.substr(0, length);
        SCOPED_TRACE(length);
        EXPECT_EQ(DecipherPassword(EncipherPassword(password, kKey), kKey), password);
    }
}

TEST(PasswordCipherTest, ValuesThatDoNotDecipherGiveAnEmptyPassword) {
    PasswordKey otherKey = kKey;
    otherKey[0] = 0xFF;
    const std::string stored = EncipherPassword("geheim", kKey);
    for (const std::string& value : {stored, std::string("geheim"), std::string("ZYqtTInR"),
                                     std::string("%%%%"), std::string()}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(DecipherPassword(value, otherKey), "");
    }
    EXPECT_EQ(DecipherPassword(stored.substr(0, 6), kKey), "");  // cut short
}

class PasswordKeyFileTest : public ::testing::Test {
  protected:
    test::SettingsTestEnvironment env;
    PasswordKeyFile keyFile{env.Dir().File("lino.key")};
};

TEST_F(PasswordKeyFileTest, KeyIsCreatedOnceAndReadableOnlyByTheUser) {
    EXPECT_FALSE(keyFile.Load());
    const std::optional<PasswordKey> created = keyFile.LoadOrCreate();
    ASSERT_TRUE(created);

    namespace fs = std::filesystem;
    EXPECT_EQ(fs::file_size(keyFile.Path()), 16u);
    EXPECT_EQ(fs::status(keyFile.Path()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(keyFile.LoadOrCreate(), created);
    EXPECT_EQ(keyFile.Load(), created);
}

TEST_F(PasswordKeyFileTest, DamagedKeyFileIsReplaced) {
    for (const std::string& damaged : {std::string("kurz"), std::string(17, 'x')}) {
        test::WriteBytes(keyFile.Path(), damaged);
        EXPECT_FALSE(keyFile.Load());
        ASSERT_TRUE(keyFile.LoadOrCreate());
        EXPECT_EQ(std::filesystem::file_size(keyFile.Path()), 16u);
    }
}

TEST_F(PasswordKeyFileTest, KeyThatCannotBeStoredIsReported) {
    const PasswordKeyFile unwritable(env.Dir().File("missing-folder/lino.key"));
    EXPECT_FALSE(unwritable.LoadOrCreate());
    EXPECT_TRUE(env.HasError("missing-folder/lino.key"));
}

}  // namespace
}  // namespace recolino
