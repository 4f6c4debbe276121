#pragma once

#include <string>
#include <string_view>

namespace recolino {

/// The read-only files an installation shares with every user (translations, manuals,
/// examples): "<prefix>/share/recolino" for a program in "<prefix>/bin", when that folder
/// exists; empty otherwise (a program run from its build folder).
std::string InstalledDataFolderFor(const std::string& executablePath);

/// The folder the shipped files of this run come from: the installed data folder, or for a
/// program run from a build folder the source tree above it (the nearest folder, at most three
/// levels up, that holds "language/English.lng"); empty when there is neither.
std::string ShippedDataFolderFor(const std::string& executablePath);

/// Where this run's program comes from.
struct ProgramOrigin {
    bool installed = false;    ///< part of an installation (the package), not a build folder
    std::string sourceFolder;  ///< a build folder's source tree; empty when none was found
};
ProgramOrigin ProgramOriginFor(const std::string& executablePath);

/// The installed data folder of this run; empty until SetInstalledDataFolder is called.
const std::string& InstalledDataFolder();
void SetInstalledDataFolder(std::string folder);

/// The folder below which the files of subfolder are looked for: the program folder when its
/// subfolder holds a file matching mask (the user's own copy wins), else the installed data
/// folder when its subfolder does, else the program folder.
std::string ShippedFilesBase(std::string_view subfolder, std::string_view mask,
                             std::string_view programFolder, std::string_view installedFolder);

/// The base of the translation files ("language/*.lng") for this run.
std::string LanguageBase();
/// The base of the manuals ("Doc/*.html") for this run.
std::string ManualBase();
/// The folders the manuals are looked for in, as a text for the user: the program folder's
/// "Doc" and the shipped one's, when there is one.
std::string ManualFoldersText();

}  // namespace recolino
