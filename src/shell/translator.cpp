#include "shell/translator.h"

#include <mutex>

#include "shell/ini_file.h"
#include "shell/languages.h"
#include "shell/paths.h"
#include "shell/strings.h"

namespace recolino {
namespace {

/// The process-wide translation. TL is also called from the guide's worker thread, so every
/// access goes through the mutex.
struct Translation {
    std::mutex mutex;
    IniFile texts;
    std::string path;
};

Translation& Current() {
    static Translation translation;
    return translation;
}

IniFile LoadTranslation(std::string_view path) {
    IniFile texts;
    const std::string file = path.empty() ? std::string() : ResolveLanguagePath(path);
    if (FileExists(file)) {
        texts.Load(file);
    }
    return texts;
}

}  // namespace

std::string TL(std::string_view key, std::string_view germanDefault, std::string_view section) {
    std::string text;
    {
        Translation& translation = Current();
        std::lock_guard lock(translation.mutex);
        text = translation.texts.ReadString(section, key, germanDefault);
    }
    return ReplaceAll(text, "*|*", "\r\n");
}

void SetLanguageFile(std::string_view path) {
    IniFile texts = LoadTranslation(path);
    Translation& translation = Current();
    std::lock_guard lock(translation.mutex);
    translation.texts = std::move(texts);
    translation.path = std::string(path);
}

std::string LanguageFile() {
    Translation& translation = Current();
    std::lock_guard lock(translation.mutex);
    return translation.path;
}

}  // namespace recolino
