#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line_conventions.h"
#include "app/program.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    // A stream only for these: an ordinary start leaves the C++ streams alone.
    if (recolino::AsksStandardOption(arguments)) {
        std::ostringstream out;
        const int status = recolino::RunStandardOption(arguments, out).value_or(0);
        std::fputs(out.str().c_str(), stdout);
        return status;
    }
    return recolino::RunProgram(argc, argv);
}
