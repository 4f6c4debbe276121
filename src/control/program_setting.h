#pragma once

#include <string>
#include <string_view>

namespace recolino {

struct ProgramSetting {
    std::string program;
    std::string parameters;  ///< begin with the blank that followed the program, or are empty
};

/// Splits a program setting ("program path, optionally followed by parameters"). The text is
/// trimmed. A part before a blank that names an existing executable file ends the program path
/// (programs here need no extension). Otherwise the earliest ".exe", ".com", ".bat", ".vbs" or
/// ".cmd" (any case) followed by a blank or the end ends it. Otherwise it is all program.
ProgramSetting SplitProgramSetting(std::string_view setting);

}  // namespace recolino
