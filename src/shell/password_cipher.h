#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace recolino {

/// The installation's 16-byte key for the stored account password.
using PasswordKey = std::array<std::uint8_t, 16>;

/// Enciphers a password for the settings value TsUserPasswordBF: Blowfish ECB over 8-byte
/// blocks, always ending in one block with the remaining 0..7 bytes, zero-filled, their count
/// in its last byte; the result as Base64.
std::string EncipherPassword(std::string_view password, const PasswordKey& key);
/// The password, or empty when the text is not a value enciphered under this key.
std::string DecipherPassword(std::string_view stored, const PasswordKey& key);

/// The key file kept beside the settings file but outside it: 16 random bytes, readable only
/// by the user (mode 0600), created once per installation.
class PasswordKeyFile {
  public:
    explicit PasswordKeyFile(std::string path) : path_(std::move(path)) {}

    /// The stored key, or a new one written now when there is none (or it is damaged).
    /// Nothing when no key can be stored; the reason is logged.
    std::optional<PasswordKey> LoadOrCreate() const;
    /// The stored key, or nothing when there is no valid key file.
    std::optional<PasswordKey> Load() const;
    const std::string& Path() const { return path_; }

  private:
    std::optional<PasswordKey> Create() const;

    std::string path_;
};

/// Name of the key file in the program folder.
inline constexpr std::string_view kPasswordKeyFileName = "lino.key";

}  // namespace recolino
