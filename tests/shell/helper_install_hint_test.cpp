#include "shell/helper_install_hint.h"

#include <gtest/gtest.h>

#include "support/shipped_english.h"

namespace recolino {
namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(HelperInstallHintTest, NamesWhatWorksWhereTheProgramCameFrom) {
    struct Case {
        const char* name;
        ProgramOrigin origin;
        bool english;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"package",
         {true, ""},
         false,
         {"Paket", "nichts zu tun", "apt-get install --reinstall recolino"},
         {"run.sh"}},
        {"build in its source tree",
         {false, "/home/u/recolino"},
         false,
         {"Quellordner /home/u/recolino", "sudo ./run.sh --install-helper"},
         {"apt-get"}},
        {"build far from its sources",
         {false, ""},
         false,
         {"Quellordner von Recolino", "sudo ./run.sh --install-helper"},
         {"apt-get"}},
        {"package, English",
         {true, ""},
         true,
         {"nothing to do", "apt-get install --reinstall recolino"},
         {"Paket"}},
        {"build, English",
         {false, "/src/rec"},
         true,
         {"source folder /src/rec", "sudo ./run.sh --install-helper"},
         {"Quellordner"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<test::ShippedEnglish> english;
        if (c.english) {
            english.emplace();
        }
        const std::string hint = HelperInstallHint(c.origin);
        for (const std::string& part : c.present) {
            EXPECT_TRUE(Has(hint, part)) << part << " in: " << hint;
        }
        for (const std::string& part : c.absent) {
            EXPECT_FALSE(Has(hint, part)) << part << " in: " << hint;
        }
    }
}

}  // namespace
}  // namespace recolino
