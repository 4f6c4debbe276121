#include "ui/column_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/settings_test_environment.h"

namespace recolino {
namespace {

const std::vector<int> kDesign(kJobListDesignWidths.begin(), kJobListDesignWidths.end());

class ColumnLayoutTest : public ::testing::Test {
  protected:
    test::SettingsTestEnvironment env;  // German decimal comma, a log for bad settings
};

TEST_F(ColumnLayoutTest, PercentagesAreRoundedHalfAwayToFourDecimals) {
    // 65 / 640 = 10.15625 % and 45 / 640 = 7.03125 %: the fifth decimal rounds up.
    EXPECT_EQ(GetLvJobListColumns(kDesign, 640), "20;10,1563;21,875;21,875;16,25;7,0313");
    EXPECT_EQ(GetLvJobListColumns({100, 50, 0, 0, 0, 0}, 300), "33,3333;16,6667;0;0;0;0");
}

TEST_F(ColumnLayoutTest, WidthsRoundUpOnEvenColumnsDownOnOddOnesAndKeepTheirLimits) {
    struct Case {
        std::vector<double> percentages;
        int listWidth;
        std::vector<int> widths;
    };
    const Case cases[] = {
        {{20.05, 6.05, 20.05, 20.05, 10.05, 5.05}, 1000, {201, 60, 201, 200, 101, 50}},
        // "Sender" has at most 70 pixels, "Name" at least 40, the others at least 20.
        {{10, 10, 10, 10, 10, 10}, 2000, {200, 70, 200, 200, 200, 200}},
        {{10, 10, 10, 10, 10, 10}, 100, {40, 20, 20, 20, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listWidth);
        EXPECT_EQ(ColumnWidthsFor(c.percentages, c.listWidth), c.widths);
    }
}

TEST_F(ColumnLayoutTest, StoredPercentagesComeBackAsTheDesignWidths) {
    const auto percentages = ParseColumnPercentages(GetLvJobListColumns(kDesign, 640));
    ASSERT_TRUE(percentages.has_value());
    EXPECT_EQ(ColumnWidthsFor(*percentages, 640), kDesign);
}

TEST_F(ColumnLayoutTest, ColumnsFollowTheWidthAndChangeShareOnlyWhenTheUserDraggedThem) {
    JobListColumnLayout layout("");
    JobListColumnLayout::Adjustment same = layout.Adjust(kDesign, 640);
    EXPECT_FALSE(same.resized);
    EXPECT_EQ(layout.Percentages(), "20;10,1563;21,875;21,875;16,25;7,0313");

    JobListColumnLayout::Adjustment wide = layout.Adjust(kDesign, 1280);
    EXPECT_TRUE(wide.resized);
    EXPECT_TRUE(wide.rebuild) << "640 and 1280 lie on both sides of 700";
    EXPECT_EQ(wide.widths, (std::vector<int>{256, 70, 280, 280, 208, 90}));

    // Back without a drag: "Sender" gets its share again, not the 70 pixels it was cut to.
    JobListColumnLayout::Adjustment back = layout.Adjust(wide.widths, 640);
    EXPECT_EQ(back.widths, kDesign);

    // The user widens "Name" to 200 at 640 pixels; the next resize keeps that share.
    std::vector<int> dragged = kDesign;
    dragged[0] = 200;
    JobListColumnLayout::Adjustment afterDrag = layout.Adjust(dragged, 680);
    EXPECT_FALSE(afterDrag.rebuild) << "640 and 680 are both below 700";
    EXPECT_EQ(afterDrag.widths[0], 213);  // 31.25 % of 680 = 212.5, rounded up
    EXPECT_EQ(layout.RefWidth(), 680);
}

TEST_F(ColumnLayoutTest, ADragAfterTheLastResizeIsKeptAtCloseDown) {
    JobListColumnLayout layout("");
    layout.Adjust(kDesign, 640);
    std::vector<int> dragged = kDesign;
    dragged[4] = 160;
    layout.TakeOverDraggedWidths(dragged);
    EXPECT_EQ(layout.Percentages(), "20;10,1563;21,875;21,875;25;7,0313");
}

TEST_F(ColumnLayoutTest, StoredPercentagesApplyAndUnreadableOnesFallBackToTheDesign) {
    JobListColumnLayout stored("25;10;20;20;15;10");
    EXPECT_EQ(stored.Adjust(kDesign, 1000).widths, (std::vector<int>{250, 70, 200, 200, 150, 100}));

    for (const char* bad : {"25;10;20", "a;b;c;d;e;f", "25;10;20;20;15;-10"}) {
        SCOPED_TRACE(bad);
        JobListColumnLayout layout(bad);
        EXPECT_EQ(layout.Percentages(), "");
        layout.Adjust(kDesign, 640);
        EXPECT_EQ(layout.Percentages(), "20;10,1563;21,875;21,875;16,25;7,0313");
    }
}

}  // namespace
}  // namespace recolino
