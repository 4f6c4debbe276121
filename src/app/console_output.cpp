#include "app/console_output.h"

#include <cstdio>

namespace recolino {

namespace {

void WriteLine(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

void PrintLine(std::string_view text) {
    WriteLine(stdout, text);
}

void PrintErrorLine(std::string_view text) {
    WriteLine(stderr, text);
}

}  // namespace recolino
