#include "shell/password_cipher.h"

#include <nettle/base64.h>
#include <nettle/blowfish.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "shell/log.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr std::size_t kBlock = BLOWFISH_BLOCK_SIZE;

using Bytes = std::vector<std::uint8_t>;

/// False for the rare weak keys Blowfish refuses.
bool SetKey(blowfish_ctx& context, const PasswordKey& key) {
    return blowfish_set_key(&context, key.size(), key.data()) != 0;
}

/// Full blocks of the text, then the block with the rest, zero-filled, its length last.
Bytes PadPassword(std::string_view password) {
    Bytes bytes(password.begin(), password.end());
    const std::size_t rest = bytes.size() % kBlock;
    bytes.resize(bytes.size() - rest + kBlock, 0);
    bytes.back() = static_cast<std::uint8_t>(rest);
    return bytes;
}

/// Inverse of PadPassword; nothing when the last block is not a valid final block.
std::optional<std::string> UnpadPassword(const Bytes& bytes) {
    const std::size_t rest = bytes.back();
    if (rest >= kBlock) {
        return std::nullopt;
    }
    const auto fill = bytes.end() - static_cast<std::ptrdiff_t>(kBlock - rest);
    if (std::any_of(fill, bytes.end() - 1, [](std::uint8_t b) { return b != 0; })) {
        return std::nullopt;
    }
    return std::string(bytes.begin(), fill);
}

std::string ToBase64(const Bytes& bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    base64_decode_ctx context;
    base64_decode_init(&context);
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    std::size_t length = bytes.size();
    if (base64_decode_update(&context, &length, bytes.data(), text.size(), text.data()) == 0 ||
        base64_decode_final(&context) == 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

PasswordKey RandomKey() {
    std::random_device source;
    std::uniform_int_distribution<int> byte(0, 255);
    PasswordKey key;
    std::generate(key.begin(), key.end(), [&] { return static_cast<std::uint8_t>(byte(source)); });
    return key;
}

/// The file exists and holds no secret before it is narrowed to the user, so the key itself is
/// never readable by others, not even for a moment.
bool WriteKeyFile(const std::string& path, const PasswordKey& key) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::ofstream(path, std::ios::binary | std::ios::trunc).close();
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                    error);
    if (error) {
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(key.data()), static_cast<std::streamsize>(key.size()));
    file.close();
    return static_cast<bool>(file);
}

}  // namespace

std::string EncipherPassword(std::string_view password, const PasswordKey& key) {
    blowfish_ctx context;
    if (!SetKey(context, key)) {
        return {};
    }
    Bytes bytes = PadPassword(password);
    blowfish_encrypt(&context, bytes.size(), bytes.data(), bytes.data());
    return ToBase64(bytes);
}

std::string DecipherPassword(std::string_view stored, const PasswordKey& key) {
    std::optional<Bytes> bytes = FromBase64(stored);
    blowfish_ctx context;
    if (!bytes || bytes->empty() || bytes->size() % kBlock != 0 || !SetKey(context, key)) {
        return {};
    }
    blowfish_decrypt(&context, bytes->size(), bytes->data(), bytes->data());
    return UnpadPassword(*bytes).value_or(std::string());
}

std::optional<PasswordKey> PasswordKeyFile::Load() const {
    std::ifstream file(path_, std::ios::binary);
    PasswordKey key;
    // One byte more than a key is read, so a longer file is caught as damaged.
    char bytes[sizeof(PasswordKey) + 1];
    file.read(bytes, sizeof(bytes));
    blowfish_ctx context;
    if (file.gcount() != static_cast<std::streamsize>(key.size())) {
        return std::nullopt;
    }
    std::copy_n(bytes, key.size(), key.begin());
    return SetKey(context, key) ? std::optional(key) : std::nullopt;
}

std::optional<PasswordKey> PasswordKeyFile::LoadOrCreate() const {
    if (std::optional<PasswordKey> key = Load()) {
        return key;
    }
    return Create();
}

std::optional<PasswordKey> PasswordKeyFile::Create() const {
    PasswordKey key;
    blowfish_ctx context;
    do {
        key = RandomKey();
    } while (!SetKey(context, key));
    if (!WriteKeyFile(path_, key)) {
        LogError(TL("Dvr.Error.PasswordKeyNotWritten",
                    "Schlüsseldatei für das Kennwort konnte nicht geschrieben werden: ") +
                 path_);
        return std::nullopt;
    }
    return key;
}

}  // namespace recolino
