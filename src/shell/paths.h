#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// The folder every stored file name is resolved against, without a trailing separator; the
/// current folder until SetProgramFolder is called.
const std::string& ProgramFolder();
void SetProgramFolder(std::string folder);

/// Chooses the program folder at start: $RECOLINO_HOME when set (created when missing);
/// else the executable's folder when it is writable; else $XDG_DATA_HOME/recolino
/// (~/.local/share/recolino), created.
std::string DetermineProgramFolder(const std::string& executablePath);

/// Resolves a configured file name against a base folder. "\" and "/" both separate;
/// trim, drop one pair of enclosing double quotes (text longer than two characters); empty gives
/// the base; "X:..." and "\\..." stay as given; "/..." is absolute; ".\x" and "\x" are base/x;
/// "..\x" is the base's parent/x; anything else base/text. Separators become "/".
std::string ResolvePath(std::string_view text, std::string_view base);
/// ResolvePath against ProgramFolder().
std::string ResolvePath(std::string_view text);

/// Names (without folder) of the files and folders in folder matching the mask ("*" and "?"
/// wildcards, case-insensitive, "*.*" matches every name), "." and ".." excluded, sorted.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view mask = "*.*");
bool MatchesMask(std::string_view name, std::string_view mask);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
/// Creates the folder and its parents; true when it exists afterwards.
bool ForceDirectories(const std::string& path);
/// The part after the last separator / before it.
std::string ExtractFileName(std::string_view path);
std::string ExtractFileDir(std::string_view path);

}  // namespace recolino
