// Translation files: any file is offered in the language list or left out, and the texts it
// holds replace the defaults without breaking a message.
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "shell/ini_file.h"
#include "shell/languages.h"
#include "shell/paths.h"
#include "shell/translator.h"

using namespace recolino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    std::filesystem::create_directories(ProgramFolder() + "/language");
    fuzz::WriteInputFile("language/Fuzz.lng", fuzz::Text(data, size));
    const LanguageList languages = ListLanguages(ProgramFolder());
    fuzz::Check(languages.names.size() == languages.files.size(),
                "every offered language has its file");

    SetLanguageFile("language\\fuzz.lng");
    const IniFile texts(fuzz::TextLines(fuzz::Text(data, size)));
    for (const std::string& section : texts.Sections()) {
        for (const std::string& key : texts.Keys(section)) {
            const std::string text = TL(key, "Vorgabe", section);
            fuzz::Check(text.find("*|*") == std::string::npos, "no line break mark is left");
        }
    }
    TL("Dvr.Error.JobFileNotRead", "Job-Datei %s konnte nicht gelesen werden.");
    SetLanguageFile("");
    return 0;
}
