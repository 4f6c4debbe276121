#include "recdb/rec_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/format_settings.h"

namespace recolino {
namespace {

class RecTextsTest : public ::testing::Test {
  protected:
    RecTextsTest() { SetCurrentFormat(FormatSettings::German()); }
};

TEST_F(RecTextsTest, SizesInKilobytesAndBytes) {
    const struct {
        std::int64_t value;
        std::string ofKb;
        std::string ofBytes;
    } cases[] = {
        {999, "999 kB", "1 kB"},
        {1000, "1000 kB", "1 kB"},
        {1500, "1,50 MB", "2 kB"},
        {999'499, "999,50 MB", "999 kB"},
        {1'500'000, "1,50 GB", "1,50 MB"},
        {2'500'000, "2,50 GB", "2,50 MB"},
        {3'000'000'000, "3000,00 GB", "3,00 GB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RecSizeTextOfKb(c.value), c.ofKb);
        EXPECT_EQ(RecSizeTextOfBytes(c.value), c.ofBytes);
    }
    SetCurrentFormat(FormatSettings::English());
    EXPECT_EQ(RecSizeTextOfKb(1500), "1.50 MB");
}

TEST_F(RecTextsTest, DurationStatusAndTitleTexts) {
    const TDateTime start = EncodeDateTime(2026, 12, 14, 20, 15);
    EXPECT_EQ(RecDurationText(start, start + 90 * kOneMinute), "90 Min.");
    EXPECT_EQ(RecDurationText(start, start + 29 * kOneSecond), "0 Min.");
    EXPECT_EQ(RecDurationText(start, start + 30 * kOneSecond), "1 Min.");

    EXPECT_EQ(RecStatusText(0), "unbearbeitet");
    EXPECT_EQ(RecStatusText(3), "beschädigt");
    EXPECT_EQ(RecStatusText(4), "gelöscht");
    EXPECT_EQ(RecStatusText(7), "7");
    EXPECT_EQ(RecStatusText(-1), "-1");

    const struct {
        std::string title;
        std::string shown;
    } titles[] = {
        {"Der Herr der Ringe", "\"Der Herr d...\""},
        {"  Tatort  ", "\"Tatort\""},
        {"0123456789", "\"0123456789\""},
        {"Ärger über Öl", "\"Ärger über...\""},
        {"   ", ""},
    };
    for (const auto& t : titles) {
        SCOPED_TRACE(t.title);
        EXPECT_EQ(QuotedShortTitle(t.title), t.shown);
    }
}

}  // namespace
}  // namespace recolino
