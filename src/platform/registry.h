#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace recolino::platform {

enum class RegistryRoot { CurrentUser, LocalMachine };

/// Single values kept by outside programs (the capture program's folders, the disk time-out) and
/// by this program, addressed as root, key path ("Software\Freeware\VirtualDub\Capture") and
/// value name. Every call opens, works and closes: nothing stays open between calls.
class Registry {
  public:
    virtual ~Registry() = default;

    virtual bool KeyExists(RegistryRoot root, const std::string& key) = 0;
    /// False when the key is missing.
    virtual bool ValueExists(RegistryRoot root, const std::string& key,
                             const std::string& name) = 0;
    /// Empty when missing.
    virtual std::string ReadString(RegistryRoot root, const std::string& key,
                                   const std::string& name) = 0;
    /// Nothing when missing or not an integer.
    virtual std::optional<int> ReadInteger(RegistryRoot root, const std::string& key,
                                           const std::string& name) = 0;
    /// Nothing when missing or not binary.
    virtual std::optional<std::vector<std::uint8_t>> ReadBinary(RegistryRoot root,
                                                                const std::string& key,
                                                                const std::string& name) = 0;
    /// The writers create the key when missing.
    virtual void WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                             const std::string& value) = 0;
    virtual void WriteInteger(RegistryRoot root, const std::string& key, const std::string& name,
                              int value) = 0;
    virtual void DeleteKey(RegistryRoot root, const std::string& key) = 0;
    virtual void DeleteValue(RegistryRoot root, const std::string& key,
                             const std::string& name) = 0;
};

}  // namespace recolino::platform
