#include "fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/fake/fake_clock.h"
#include "shell/dvr_log.h"
#include "shell/format_settings.h"
#include "shell/paths.h"
#include "shell/text_file.h"
#include "support/temp_dir.h"

namespace recolino::fuzz {

namespace {

struct Environment {
    Environment() {
        SetCurrentFormat(FormatSettings::German());
        SetProgramFolder(folder.Path());
        log->SetMaxErrorEntries(4);
        SetProgramLog(log);
    }
    test::TempDir folder;
    platform::FakeClock clock;
    std::shared_ptr<TDvrLog> log = std::make_shared<TDvrLog>(clock);
};

}  // namespace

void PrepareEnvironment() {
    static Environment* environment = nullptr;
    if (environment == nullptr) {
        environment = new Environment;
        std::atexit([] {
            SetProgramLog(nullptr);
            delete environment;
        });
    }
}

std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::string WriteInputFile(std::string_view name, std::string_view bytes) {
    const std::string path = ProgramFolder() + "/" + std::string(name);
    test::WriteBytes(path, std::string(bytes));
    return path;
}

std::vector<std::string> TextLines(std::string_view bytes) {
    return ReadTextLines(WriteInputFile("lines.txt", bytes)).value_or(std::vector<std::string>{});
}

std::vector<std::string_view> RawLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return lines;
}

void Check(bool holds, std::string_view what) {
    if (!holds) {
        std::fprintf(stderr, "Property failed: %.*s\n", static_cast<int>(what.size()), what.data());
        std::abort();
    }
}

std::uint8_t InputReader::Byte() {
    if (rest_.empty())
        return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
}

int InputReader::Int(int low, int high) {
    const unsigned span = static_cast<unsigned>(high - low) + 1u;
    unsigned value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | Byte();
    return low + static_cast<int>(value % span);
}

double InputReader::Double() {
    unsigned char bytes[sizeof(double)] = {};
    for (unsigned char& byte : bytes)
        byte = Byte();
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::string InputReader::Piece() {
    const std::size_t end = rest_.find('\0');
    std::string piece(rest_.substr(0, end));
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return piece;
}

}  // namespace recolino::fuzz
