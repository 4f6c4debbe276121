// The shipped English translation must cover every message key the program asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "shell/ini_file.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

namespace fs = std::filesystem;

const std::string kSourceDir = RECOLINO_SOURCE_DIR;

struct KeyUse {
    std::string file;
    std::optional<std::string> germanDefault;  ///< when written as literals right after the key
};

/// The C++ string literal body with its escapes undone (only those used in message texts).
std::string Unescape(const std::string& body) {
    std::string text;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\\' && i + 1 < body.size()) {
            ++i;
        }
        text += body[i];
    }
    return text;
}

/// Joins adjacent C++ string literals ("Default" "continued") into one text.
std::string JoinLiterals(const std::string& literals) {
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::string text;
    for (std::sregex_iterator part(literals.begin(), literals.end(), literal), end; part != end;
         ++part) {
        text += Unescape((*part)[1]);
    }
    return text;
}

bool IsFileName(const std::string& text) {
    static const std::regex extension(R"(\.(log|lng|ini|lst|vks|cms|mdb|exe|chm|txt|sys|html?)$)",
                                      std::regex::icase);
    return std::regex_search(text, extension);
}

/// Message keys in the sources: TL("Key", ...) calls with a literal key (over line breaks), and
/// key-default pairs handed to a helper ("Area.Name", "Text" ...), with the default when it is
/// written as literals right after the key.
std::map<std::string, KeyUse> KeysUsedInSources() {
    static const std::regex tlCall(R"re(\bTL\(\s*"([^"]+)"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)?)re");
    static const std::regex pair(
        R"re("([A-Z][A-Za-z_]*(?:\.[A-Za-z_]+)+)"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    std::map<std::string, KeyUse> keys;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir + "/src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        const std::string source = test::ReadBytes(entry.path().string());
        for (const std::regex* pattern : {&tlCall, &pair}) {
            for (std::sregex_iterator it(source.begin(), source.end(), *pattern), end; it != end;
                 ++it) {
                if (IsFileName((*it)[1])) {
                    continue;
                }
                KeyUse use{entry.path().filename().string(), std::nullopt};
                if ((*it)[2].matched) {
                    use.germanDefault = JoinLiterals((*it)[2]);
                }
                keys.emplace((*it)[1], use);
            }
        }
    }
    return keys;
}

/// The printf-style placeholders in order ("%s", "%d", "%.2d"); "%%" is no placeholder.
std::vector<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(%[-+ #0]*[0-9]*(?:\.[0-9]+)?[a-zA-Z%])");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
        if (it->str() != "%%") {
            found.push_back(it->str());
        }
    }
    return found;
}

IniFile English() {
    IniFile english;
    EXPECT_TRUE(english.Load(kSourceDir + "/language/English.lng"));
    return english;
}

TEST(EnglishLngTest, FirstLineNamesTheLanguage) {
    const IniFile english = English();
    ASSERT_FALSE(english.Preamble().empty());
    EXPECT_EQ(english.Preamble().front(), ";English");
}

TEST(EnglishLngTest, EveryMessageKeyHasAnEnglishTextWithTheSamePlaceholders) {
    const std::map<std::string, KeyUse> keys = KeysUsedInSources();
    ASSERT_GT(keys.size(), 4u) << "the source scan found no TL calls";
    const IniFile english = English();
    for (const auto& [key, use] : keys) {
        SCOPED_TRACE(key + " (" + use.file + ")");
        EXPECT_TRUE(english.ValueExists("Misc", key)) << "missing in language/English.lng";
        if (use.germanDefault && english.ValueExists("Misc", key)) {
            EXPECT_EQ(Placeholders(english.ReadString("Misc", key, "")),
                      Placeholders(*use.germanDefault));
        }
    }
}

}  // namespace
}  // namespace recolino
