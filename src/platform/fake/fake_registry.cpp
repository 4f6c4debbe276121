#include "platform/fake/fake_registry.h"

#include <algorithm>
#include <cctype>

namespace recolino::platform {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

template <typename T>
std::optional<T> As(const FakeRegistry::Value* value) {
    if (value == nullptr || !std::holds_alternative<T>(*value)) {
        return std::nullopt;
    }
    return std::get<T>(*value);
}

}  // namespace

std::string FakeRegistry::KeyName(RegistryRoot root, const std::string& key) {
    return (root == RegistryRoot::CurrentUser ? "hkcu\\" : "hklm\\") + Lower(key);
}

const FakeRegistry::Value* FakeRegistry::Find(RegistryRoot root, const std::string& key,
                                              const std::string& name) const {
    auto found = keys_.find(KeyName(root, key));
    if (found == keys_.end()) {
        return nullptr;
    }
    auto value = found->second.find(Lower(name));
    return value == found->second.end() ? nullptr : &value->second;
}

void FakeRegistry::Write(RegistryRoot root, const std::string& key, const std::string& name,
                         Value value) {
    keys_[KeyName(root, key)][Lower(name)] = std::move(value);
}

void FakeRegistry::WriteBinary(RegistryRoot root, const std::string& key, const std::string& name,
                               const std::vector<std::uint8_t>& value) {
    Write(root, key, name, value);
}

bool FakeRegistry::KeyExists(RegistryRoot root, const std::string& key) {
    return keys_.contains(KeyName(root, key));
}

bool FakeRegistry::ValueExists(RegistryRoot root, const std::string& key, const std::string& name) {
    return Find(root, key, name) != nullptr;
}

std::string FakeRegistry::ReadString(RegistryRoot root, const std::string& key,
                                     const std::string& name) {
    return As<std::string>(Find(root, key, name)).value_or("");
}

std::optional<int> FakeRegistry::ReadInteger(RegistryRoot root, const std::string& key,
                                             const std::string& name) {
    return As<int>(Find(root, key, name));
}

std::optional<std::vector<std::uint8_t>> FakeRegistry::ReadBinary(RegistryRoot root,
                                                                  const std::string& key,
                                                                  const std::string& name) {
    return As<std::vector<std::uint8_t>>(Find(root, key, name));
}

void FakeRegistry::WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                               const std::string& value) {
    Write(root, key, name, value);
}

void FakeRegistry::WriteInteger(RegistryRoot root, const std::string& key, const std::string& name,
                                int value) {
    Write(root, key, name, value);
}

void FakeRegistry::DeleteKey(RegistryRoot root, const std::string& key) {
    keys_.erase(KeyName(root, key));
}

void FakeRegistry::DeleteValue(RegistryRoot root, const std::string& key, const std::string& name) {
    auto found = keys_.find(KeyName(root, key));
    if (found != keys_.end()) {
        found->second.erase(Lower(name));
    }
}

}  // namespace recolino::platform
