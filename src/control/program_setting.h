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
/// A program named without "/" is looked up on PATH as a shell would and given as the path
/// found (kept as written when it is on none).
ProgramSetting SplitProgramSetting(std::string_view setting);
/// The same with the given search path instead of PATH.
ProgramSetting SplitProgramSetting(std::string_view setting, std::string_view searchPath);

/// The executable a name means, as a shell finds it: a name without "/" is looked up in the
/// folders of the search path (an empty entry is the current folder); empty when none.
std::string ExecutableFor(const std::string& name, std::string_view searchPath);

}  // namespace recolino
