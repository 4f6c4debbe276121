// CMOS dump files: any file reads as 128 bytes or as no dump, a dump written reads back as the
// same bytes, and comparing it with any CMOS content gives a line per difference.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "power/cmos_dump.h"

using namespace recolino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    const std::string path = fuzz::WriteInputFile("fuzz.cms", fuzz::Text(data, size));
    const std::optional<CmosBytes> dump = ReadCmosDumpFile(path);
    if (!dump)
        return 0;
    fuzz::Check(WriteCmosDumpFile(path, *dump) && ReadCmosDumpFile(path) == dump,
                "a dump written reads back as the same bytes");

    CmosBytes shifted = *dump;
    int differences = 0;
    for (int address = 0; address < kCmosSize; ++address) {
        shifted[address] = static_cast<std::uint8_t>(shifted[address] + (address % 3 == 0));
        differences += address >= 11 && address % 3 == 0;
    }
    fuzz::Check(
        CompareCmosLines(shifted, *dump).size() == static_cast<std::size_t>(differences) + 1,
        "every difference from address 11 on gets its line after the header");
    return 0;
}
