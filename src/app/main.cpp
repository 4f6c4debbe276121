#include <iostream>
#include <string>
#include <vector>

#include "app/command_line_conventions.h"
#include "app/program.h"

int main(int argc, char** argv) {
    if (const auto status =
            recolino::RunStandardOption(std::vector<std::string>(argv, argv + argc), std::cout)) {
        return *status;
    }
    return recolino::RunProgram(argc, argv);
}
