#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/registry.h"

namespace recolino::platform {

/// Registry values in memory. Key paths and value names compare case-insensitively (ASCII).
class FakeRegistry : public Registry {
  public:
    using Value = std::variant<std::string, int, std::vector<std::uint8_t>>;

    void WriteBinary(RegistryRoot root, const std::string& key, const std::string& name,
                     const std::vector<std::uint8_t>& value);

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
    using Values = std::map<std::string, Value>;
    static std::string KeyName(RegistryRoot root, const std::string& key);
    const Value* Find(RegistryRoot root, const std::string& key, const std::string& name) const;
    void Write(RegistryRoot root, const std::string& key, const std::string& name, Value value);

    std::map<std::string, Values> keys_;
};

}  // namespace recolino::platform
