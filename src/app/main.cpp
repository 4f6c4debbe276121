#include "app/program.h"

int main(int argc, char** argv) {
    return recolino::RunProgram(argc, argv);
}
