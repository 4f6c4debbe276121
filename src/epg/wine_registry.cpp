#include "epg/wine_registry.h"

#include <charconv>
#include <utility>

#include "shell/numbers.h"
#include "shell/strings.h"

namespace recolino {

namespace {

constexpr std::string_view kColumnGap = "    ";  // reg separates its columns by four blanks

std::string FullKey(platform::RegistryRoot root, const std::string& key) {
    const char* rootName =
        root == platform::RegistryRoot::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
    return std::string(rootName) + "\\" + key;
}

std::vector<std::string> OutputLines(const std::string& output) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) {
            end = output.size();
        }
        std::string line = output.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

/// Hexadecimal digits as an unsigned number of at most 32 bits.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

/// A REG_DWORD as reg lists it: "0x" and hexadecimal digits.
std::optional<int> DwordOf(std::string_view text) {
    if (!text.starts_with("0x")) {
        return std::nullopt;
    }
    const std::optional<std::uint32_t> value = ParseHex(text.substr(2));
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

/// A REG_BINARY as reg lists it: two hexadecimal digits per byte.
std::optional<std::vector<std::uint8_t>> BytesOf(std::string_view text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const std::optional<std::uint32_t> byte = ParseHex(text.substr(i, 2));
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(*byte));
    }
    return bytes;
}

}  // namespace

std::optional<std::pair<std::string, std::string>> ParseRegQueryLine(const std::string& line,
                                                                     const std::string& name) {
    if (!line.starts_with(kColumnGap)) {
        return std::nullopt;
    }
    const std::string rest = line.substr(kColumnGap.size());
    const std::size_t nameEnd = rest.find(kColumnGap);
    if (nameEnd == std::string::npos || !EqualsIgnoreCase(rest.substr(0, nameEnd), name)) {
        return std::nullopt;
    }
    const std::size_t typeStart = nameEnd + kColumnGap.size();
    const std::size_t typeEnd = rest.find(kColumnGap, typeStart);
    if (typeEnd == std::string::npos) {
        return std::pair{TrimRight(rest.substr(typeStart)), std::string()};
    }
    return std::pair{rest.substr(typeStart, typeEnd - typeStart),
                     rest.substr(typeEnd + kColumnGap.size())};
}

platform::CommandResult WineRegistry::Reg(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"wine", "reg"});
    return runner_.Run(arguments);
}

std::optional<WineRegistry::Listed> WineRegistry::Query(platform::RegistryRoot root,
                                                        const std::string& key,
                                                        const std::string& name) {
    const platform::CommandResult result = Reg({"query", FullKey(root, key), "/v", name});
    if (!result.Succeeded()) {
        return std::nullopt;
    }
    for (const std::string& line : OutputLines(result.Output)) {
        if (auto value = ParseRegQueryLine(line, name)) {
            return Listed{value->first, value->second};
        }
    }
    return std::nullopt;
}

bool WineRegistry::KeyExists(platform::RegistryRoot root, const std::string& key) {
    return Reg({"query", FullKey(root, key)}).Succeeded();
}

bool WineRegistry::ValueExists(platform::RegistryRoot root, const std::string& key,
                               const std::string& name) {
    return Query(root, key, name).has_value();
}

std::string WineRegistry::ReadString(platform::RegistryRoot root, const std::string& key,
                                     const std::string& name) {
    const std::optional<Listed> value = Query(root, key, name);
    return value && (value->type == "REG_SZ" || value->type == "REG_EXPAND_SZ") ? value->data
                                                                                : std::string();
}

std::optional<int> WineRegistry::ReadInteger(platform::RegistryRoot root, const std::string& key,
                                             const std::string& name) {
    const std::optional<Listed> value = Query(root, key, name);
    return value && value->type == "REG_DWORD" ? DwordOf(value->data) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> WineRegistry::ReadBinary(platform::RegistryRoot root,
                                                                  const std::string& key,
                                                                  const std::string& name) {
    const std::optional<Listed> value = Query(root, key, name);
    return value && value->type == "REG_BINARY" ? BytesOf(value->data) : std::nullopt;
}

void WineRegistry::WriteString(platform::RegistryRoot root, const std::string& key,
                               const std::string& name, const std::string& value) {
    Reg({"add", FullKey(root, key), "/v", name, "/t", "REG_SZ", "/d", value, "/f"});
}

void WineRegistry::WriteInteger(platform::RegistryRoot root, const std::string& key,
                                const std::string& name, int value) {
    Reg({"add", FullKey(root, key), "/v", name, "/t", "REG_DWORD", "/d", IntToStr(value), "/f"});
}

void WineRegistry::DeleteKey(platform::RegistryRoot root, const std::string& key) {
    Reg({"delete", FullKey(root, key), "/f"});
}

void WineRegistry::DeleteValue(platform::RegistryRoot root, const std::string& key,
                               const std::string& name) {
    Reg({"delete", FullKey(root, key), "/v", name, "/f"});
}

}  // namespace recolino
