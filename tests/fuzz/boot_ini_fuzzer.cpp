// The boot.ini boot menu: any file gives its entries, each of which counts as an entry and can
// be made the default, after which the file still reads with the same entries.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/boot_menu.h"
#include "power/boot_ini_menu.h"

using namespace recolino;

namespace {

std::vector<std::string> Keys(TBootIniMenu& menu) {
    std::vector<std::string> keys;
    for (const platform::BootEntry& entry : menu.Entries())
        keys.push_back(entry.Key);
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    const std::string path = fuzz::WriteInputFile("boot.ini", fuzz::Text(data, size));
    TBootIniMenu menu(path, "C:\\WINDOWS");
    const std::vector<std::string> keys = Keys(menu);
    for (const std::string& key : keys) {
        fuzz::Check(menu.IsBootEntry(key), "a listed entry is an entry");
        menu.IsRunning(key);
    }
    if (!keys.empty() && menu.SetBootDefault(keys.back()))
        fuzz::Check(Keys(menu) == keys, "setting the default keeps the entries");
    return 0;
}
