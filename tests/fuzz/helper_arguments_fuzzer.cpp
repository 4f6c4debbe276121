// The privileged helper's arguments (NUL-separated here): only the exact forms of its commands
// are taken, and every command taken is written back as the same arguments.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/linux/helper_command.h"

using namespace recolino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputReader input(data, size);
    std::vector<std::string> arguments;
    while (!input.Rest().empty())
        arguments.push_back(input.Piece());
    const auto command = platform::ParseHelperCommand(arguments);
    if (!command)
        return 0;
    fuzz::Check(platform::HelperArguments(*command) == arguments,
                "a command is taken only in its one written form");
    fuzz::Check(command->Address >= 0 && command->Address <= 127,
                "a CMOS address lies within the CMOS");
    fuzz::Check(command->Operation != platform::HelperOperation::CmosWrite ||
                    command->Address >= platform::kFirstWritableCmosAddress,
                "the clock's bytes are never written");
    return 0;
}
