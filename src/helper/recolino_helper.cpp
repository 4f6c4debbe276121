// recolino-helper: the few operations of Recolino that need more than a desktop user has
// (CMOS ports, the RTC wake alarm, the GRUB boot entry). Installed with CAP_SYS_RAWIO and the
// recolino group by packaging/install-helper.sh; boot entries are changed as root through
// pkexec. It accepts only its fixed, strictly checked command set.
#include <cstdio>
#include <string>
#include <vector>

#include "helper/helper_operations.h"
#include "platform/linux/helper_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto command = recolino::platform::ParseHelperCommand(arguments);
    if (!command) {
        std::fputs(
            "usage: recolino-helper cmos-read ADDRESS | cmos-write ADDRESS VALUE |\n"
            "       rtc-wake EPOCH | rtc-wake clear | boot-default ENTRY | boot-once ENTRY\n"
            "ADDRESS 0..127 (writes 14..127), VALUE 0..255, ENTRY a grub.cfg entry\n",
            stderr);
        return recolino::helper::kBadCommand;
    }
    return recolino::helper::Execute(*command);
}
