#include "platform/linux/ini_registry.h"

#include <climits>

#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/strings.h"

namespace recolino::platform {

namespace {

std::string Section(RegistryRoot root, const std::string& key) {
    return (root == RegistryRoot::CurrentUser ? "HKEY_CURRENT_USER\\" : "HKEY_LOCAL_MACHINE\\") +
           key;
}

std::optional<std::uint8_t> ParseByte(const std::string& text) {
    const std::string pair = Trim(text);
    if (pair.empty() || pair.size() > 2 ||
        pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16));
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ParseRegistryHex(const std::string& text) {
    const std::string value = Trim(text);
    if (!StartsWithIgnoreCase(value, "hex:")) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    const std::string list = Trim(value.substr(4));
    if (list.empty()) {
        return bytes;
    }
    for (const std::string& pair : Split(list, ',')) {
        const std::optional<std::uint8_t> byte = ParseByte(pair);
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(*byte);
    }
    return bytes;
}

IniFile IniRegistry::Load() const {
    IniFile ini;
    ini.Load(path_);
    return ini;
}

void IniRegistry::Save(const IniFile& ini) const {
    if (!ini.Save(path_)) {
        LogError("Registry file cannot be written: " + path_);
    }
}

bool IniRegistry::KeyExists(RegistryRoot root, const std::string& key) {
    return Load().SectionExists(Section(root, key));
}

bool IniRegistry::ValueExists(RegistryRoot root, const std::string& key, const std::string& name) {
    return Load().ValueExists(Section(root, key), name);
}

std::string IniRegistry::ReadString(RegistryRoot root, const std::string& key,
                                    const std::string& name) {
    return Load().ReadString(Section(root, key), name, "");
}

std::optional<int> IniRegistry::ReadInteger(RegistryRoot root, const std::string& key,
                                            const std::string& name) {
    const std::string value = Trim(Load().ReadString(Section(root, key), name, ""));
    if (!IsInteger(value)) {
        return std::nullopt;
    }
    const long long number = StrToInt64Def(value, 0);
    if (number < INT_MIN || number > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<std::vector<std::uint8_t>> IniRegistry::ReadBinary(RegistryRoot root,
                                                                 const std::string& key,
                                                                 const std::string& name) {
    return ParseRegistryHex(Load().ReadString(Section(root, key), name, ""));
}

void IniRegistry::WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                              const std::string& value) {
    IniFile ini = Load();
    ini.WriteString(Section(root, key), name, value);
    Save(ini);
}

void IniRegistry::WriteInteger(RegistryRoot root, const std::string& key, const std::string& name,
                               int value) {
    IniFile ini = Load();
    ini.WriteInteger(Section(root, key), name, value);
    Save(ini);
}

void IniRegistry::DeleteKey(RegistryRoot root, const std::string& key) {
    IniFile ini = Load();
    if (ini.SectionExists(Section(root, key))) {
        ini.EraseSection(Section(root, key));
        Save(ini);
    }
}

void IniRegistry::DeleteValue(RegistryRoot root, const std::string& key, const std::string& name) {
    IniFile ini = Load();
    if (ini.ValueExists(Section(root, key), name)) {
        ini.DeleteKey(Section(root, key), name);
        Save(ini);
    }
}

}  // namespace recolino::platform
