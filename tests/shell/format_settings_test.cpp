#include "shell/format_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace recolino {
namespace {

/// Sets the locale variables of one case and restores the previous values afterwards.
class LocaleEnvironment {
  public:
    LocaleEnvironment(const char* all, const char* time, const char* numeric, const char* lang) {
        Set("LC_ALL", all);
        Set("LC_TIME", time);
        Set("LC_NUMERIC", numeric);
        Set("LANG", lang);
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

  private:
    void Set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(FormatSettingsTest, TheEnvironmentChoosesGermanUnlessItSaysEnglish) {
    struct Case {
        const char *all, *time, *numeric, *lang;
        const char* expectedDayName;
        char expectedDecimal;
    } const cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "Sonntag", ','},
        {nullptr, nullptr, nullptr, "C", "Sonntag", ','},
        {nullptr, nullptr, nullptr, "POSIX", "Sonntag", ','},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "Sonntag", ','},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "Sonntag", ','},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", "Sunday", '.'},
        {"de_AT", nullptr, nullptr, "en_US", "Sonntag", ','},  // LC_ALL wins
        {"", "en_US.UTF-8", nullptr, "de_DE", "Sunday", ','},  // empty counts as unset
        {nullptr, "de_DE", "en_IE", "de_DE", "Sonntag", '.'},  // numbers apart from dates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.all ? c.all : "-") << " " << (c.time ? c.time : "-") << " "
                     << (c.numeric ? c.numeric : "-") << " " << (c.lang ? c.lang : "-"));
        LocaleEnvironment environment(c.all, c.time, c.numeric, c.lang);
        const FormatSettings settings = FormatSettings::FromEnvironment();
        EXPECT_EQ(settings.LongDayNames[0], c.expectedDayName);
        EXPECT_EQ(settings.DecimalSeparator, c.expectedDecimal);
    }
}

TEST(FormatSettingsTest, TheCurrentFormatIsGermanUntilSetOtherwise) {
    EXPECT_EQ(CurrentFormat().DecimalSeparator, ',');
    EXPECT_EQ(CurrentFormat().ShortDateFormat, "dd.mm.yyyy");
    SetCurrentFormat(FormatSettings::English());
    EXPECT_EQ(CurrentFormat().DecimalSeparator, '.');
    SetCurrentFormat(FormatSettings::German());
}

}  // namespace
}  // namespace recolino
