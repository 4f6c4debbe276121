#include "power/cmos_dump.h"

#include "platform/cmos_ports.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/text_file.h"
#include "shell/translator.h"

namespace recolino {

namespace {

/// The clock's time, alarm and status registers: never compared, they change by themselves.
constexpr int kFirstComparedAddress = 11;

std::optional<std::uint8_t> DumpByte(const std::string& line) {
    const std::string text = Trim(line);
    if (!IsInteger(text)) {
        return std::nullopt;
    }
    const int value = StrToIntDef(text, -1);
    if (value < 0 || value > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace

std::optional<CmosBytes> ParseCmosDump(const std::vector<std::string>& lines) {
    std::size_t count = lines.size();
    while (count > 0 && Trim(lines[count - 1]).empty()) {
        --count;
    }
    if (count != static_cast<std::size_t>(kCmosSize)) {
        return std::nullopt;
    }
    CmosBytes bytes{};
    for (int address = 0; address < kCmosSize; ++address) {
        const std::optional<std::uint8_t> value = DumpByte(lines[address]);
        if (!value) {
            return std::nullopt;
        }
        bytes[address] = *value;
    }
    return bytes;
}

std::optional<CmosBytes> ReadCmosDumpFile(const std::string& path) {
    const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
    return lines ? ParseCmosDump(*lines) : std::nullopt;
}

bool WriteCmosDumpFile(const std::string& path, const CmosBytes& bytes) {
    std::vector<std::string> lines;
    for (const std::uint8_t byte : bytes) {
        lines.push_back(IntToStr(byte));
    }
    return WriteTextLines(path, lines);
}

std::optional<CmosBytes> ReadAllCmos(TCmosAccess& access) {
    CmosBytes bytes{};
    for (int address = 0; address < kCmosSize; ++address) {
        const std::optional<std::uint8_t> value = access.TryReadCmos(address);
        if (!value) {
            return std::nullopt;
        }
        bytes[address] = *value;
    }
    return bytes;
}

std::string CmosDifferenceLine(int address, int current, int file) {
    return Format("%5d:      %3d   <>   %3d", address, current, file);
}

std::vector<std::string> CompareCmosLines(const CmosBytes& current, const CmosBytes& file) {
    std::vector<std::string> lines{TL("F_CSGUI.Txt.AddrCurFile", "Adresse | aktuell | Datei")};
    for (int address = kFirstComparedAddress; address < kCmosSize; ++address) {
        if (current[address] != file[address]) {
            lines.push_back(CmosDifferenceLine(address, current[address], file[address]));
        }
    }
    if (lines.size() == 1) {
        return {TL("F_CSGUI.Txt.NoChangesFound", "Keine Unterschiede gefunden !")};
    }
    return lines;
}

bool RestoreCmosDump(TCmosAccess& access, const CmosBytes& bytes) {
    for (int address = platform::kFirstWritableCmosAddress; address < kCmosSize; ++address) {
        if (!access.WriteCmos(address, bytes[address])) {
            return false;
        }
    }
    return true;
}

}  // namespace recolino
