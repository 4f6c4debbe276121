// The GRUB boot menu's files: any grub.cfg gives its entries, any kernel command line finds
// at most one of them, any /etc/default/grub gives a default.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/linux/grub_config.h"

using namespace recolino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    fuzz::InputReader input(data, size);
    const std::string kernelCommandLine = input.Piece();
    const std::vector<std::string> lines = fuzz::TextLines(input.Rest());
    const std::vector<platform::GrubEntry> entries = platform::ParseGrubConfig(lines);
    for (const platform::GrubEntry& entry : entries) {
        const platform::GrubEntry* found = platform::FindGrubEntryExact(entries, entry.Key);
        fuzz::Check(found != nullptr && found->Key == entry.Key, "every entry is found by its key");
    }
    platform::FindBootedEntry(entries, kernelCommandLine);
    platform::GrubDefaultSetting(lines);
    for (const std::string& line : lines)
        platform::SplitGrubWords(line);
    return 0;
}
