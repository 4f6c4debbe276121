#pragma once

#include <string>

#include "platform/registry.h"
#include "shell/ini_file.h"

namespace recolino::platform {

/// The registry values kept in an ini file (registry.ini in the program folder). A key is the
/// section "[HKEY_CURRENT_USER\<key path>]" (or HKEY_LOCAL_MACHINE), a value is "name=value":
/// integers in decimal, binary values as "hex:" and comma-separated byte pairs (the form of a
/// .reg export), anything else is a string. The file is read afresh for every call, so edits
/// take effect at once; writers rewrite it.
class IniRegistry : public Registry {
  public:
    explicit IniRegistry(std::string path) : path_(std::move(path)) {}

    bool KeyExists(RegistryRoot root, const std::string& key) override;
    bool ValueExists(RegistryRoot root, const std::string& key, const std::string& name) override;
    std::string ReadString(RegistryRoot root, const std::string& key,
                           const std::string& name) override;
    std::optional<int> ReadInteger(RegistryRoot root, const std::string& key,
                                   const std::string& name) override;
    std::optional<std::vector<std::uint8_t>> ReadBinary(RegistryRoot root, const std::string& key,
                                                        const std::string& name) override;
    void WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                     const std::string& value) override;
    void WriteInteger(RegistryRoot root, const std::string& key, const std::string& name,
                      int value) override;
    void DeleteKey(RegistryRoot root, const std::string& key) override;
    void DeleteValue(RegistryRoot root, const std::string& key, const std::string& name) override;

  private:
    IniFile Load() const;
    void Save(const IniFile& ini) const;

    std::string path_;
};

/// "hex:01,ff,..." as bytes; nothing for any other text.
std::optional<std::vector<std::uint8_t>> ParseRegistryHex(const std::string& text);

}  // namespace recolino::platform
