#include "core/new_folder_defaults.h"

#include <filesystem>
#include <system_error>

#include "shell/fields.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

/// "ts" quoted: "t" and "s" are time codes of the mask.
constexpr std::string_view kTransportStreamMask = "yyyy.mm.dd_hh-mm-ss'.ts'";

std::string ExampleFile(const std::string& shippedFolder, std::string_view name) {
    return ResolvePath(std::string(kExampleCaptureFolder) + "/" + std::string(name), shippedFolder);
}

/// Copies the example's key script into the scripts folder, unless one of that name is there;
/// true when the scripts folder holds it afterwards.
bool InstallExampleScript(const std::string& shippedFolder, const std::string& scriptsFolder) {
    const std::string target =
        ResolvePath(scriptsFolder + "/" + std::string(kExampleCaptureScript));
    if (FileExists(target))
        return true;
    std::error_code error;
    if (ForceDirectories(ResolvePath(scriptsFolder)))
        std::filesystem::copy_file(ExampleFile(shippedFolder, kExampleCaptureScript), target,
                                   error);
    if (error || !FileExists(target)) {
        LogError(FormatText(TL("LogError.ExampleScriptNotCopied",
                               "Beispiel-Script konnte nicht nach %s kopiert werden: %s"),
                            {target, error.message()}));
        return false;
    }
    return true;
}

/// The example records into the folder it is given, which the catalogue searches.
void UseExampleCapture(const NewFolderSources& sources, RecorderSettings& recorder) {
    const std::string program = ExampleFile(sources.shippedFolder, kExampleCaptureProgram);
    if (sources.shippedFolder.empty() || !FileExists(program))
        return;
    recorder.CaptureSoftware = program + " --folder " + QuoteField(sources.videosFolder, ' ');
    if (InstallExampleScript(sources.shippedFolder, recorder.ScriptsFolder))
        recorder.DefaultCaptureScript = std::string(kExampleCaptureScript);
}

}  // namespace

void SetUpNewFolder(const NewFolderSources& sources, RecorderSettings& recorder,
                    MainSettings& main) {
    UseExampleCapture(sources, recorder);
    recorder.CaptureFileMask = std::string(kTransportStreamMask);
    recorder.UseTunerSoftware = false;
    recorder.TunerSoftware.clear();
    main.RawRecSearchPaths = {sources.videosFolder};
}

}  // namespace recolino
