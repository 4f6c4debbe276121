#pragma once

#include <string>
#include <vector>

#include "platform/command_runner.h"
#include "platform/registry.h"

namespace recolino {

/// The registry of a Wine prefix, read and written with Wine's own "reg" tool ("wine reg
/// query/add/delete"), run without a shell in the prefix the environment names (WINEPREFIX,
/// else ~/.wine). A tool that cannot run reads as a missing key and writes nothing.
class WineRegistry : public platform::Registry {
  public:
    explicit WineRegistry(platform::CommandRunner& runner) : runner_(runner) {}

    bool KeyExists(platform::RegistryRoot root, const std::string& key) override;
    bool ValueExists(platform::RegistryRoot root, const std::string& key,
                     const std::string& name) override;
    std::string ReadString(platform::RegistryRoot root, const std::string& key,
                           const std::string& name) override;
    std::optional<int> ReadInteger(platform::RegistryRoot root, const std::string& key,
                                   const std::string& name) override;
    std::optional<std::vector<std::uint8_t>> ReadBinary(platform::RegistryRoot root,
                                                        const std::string& key,
                                                        const std::string& name) override;
    void WriteString(platform::RegistryRoot root, const std::string& key, const std::string& name,
                     const std::string& value) override;
    void WriteInteger(platform::RegistryRoot root, const std::string& key, const std::string& name,
                      int value) override;
    void DeleteKey(platform::RegistryRoot root, const std::string& key) override;
    void DeleteValue(platform::RegistryRoot root, const std::string& key,
                     const std::string& name) override;

  private:
    /// A value as "reg query" lists it: its type word and its data text.
    struct Listed {
        std::string type;
        std::string data;
    };

    std::optional<Listed> Query(platform::RegistryRoot root, const std::string& key,
                                const std::string& name);
    platform::CommandResult Reg(std::vector<std::string> arguments);

    platform::CommandRunner& runner_;
};

/// The value of one line of "reg query" output ("    name    REG_SZ    data"), when the line
/// lists the named value (names compare ignoring case).
std::optional<std::pair<std::string, std::string>> ParseRegQueryLine(const std::string& line,
                                                                     const std::string& name);

}  // namespace recolino
