#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// Width limits of one job-list column in pixels; a maximum of 0 means none.
struct ColumnLimits {
    int minimum = 0;
    int maximum = 0;
};

inline constexpr int kJobListColumnCount = 6;
/// Name, Sender, von, bis, Typ, Flags as designed; they give the first percentages.
inline constexpr std::array<int, kJobListColumnCount> kJobListDesignWidths = {128, 65,  140,
                                                                              140, 104, 45};
inline constexpr std::array<ColumnLimits, kJobListColumnCount> kJobListColumnLimits = {
    {{40, 0}, {20, 70}, {20, 0}, {20, 0}, {20, 0}, {20, 0}}};
/// The list width the design widths belong to.
inline constexpr int kInitialJobListRefWidth = 640;

/// Each width × 100 / refWidth, rounded half away from zero to four decimals, joined by ";".
std::string GetLvJobListColumns(const std::vector<int>& widths, int refWidth);
/// The six percentages of a stored text; none when it does not hold six numbers.
std::optional<std::vector<double>> ParseColumnPercentages(std::string_view text);
/// Column i gets percentage(i) / 100 × listWidth, rounded up for even i and down for odd i,
/// then kept inside the column's limits.
std::vector<int> ColumnWidthsFor(const std::vector<double>& percentages, int listWidth);
std::string JoinWidths(const std::vector<int>& widths);

/// The job list's columns follow its width by percentages. The percentages change only when
/// the user dragged a column since the last adjustment; they are stored in the settings.
class JobListColumnLayout {
  public:
    /// stored: the setting LvJobListColumns; empty (or unreadable) means none is held yet.
    explicit JobListColumnLayout(std::string stored);

    struct Adjustment {
        std::vector<int> widths;  ///< the columns' widths afterwards
        bool resized = false;     ///< widths were set from the percentages
        bool rebuild = false;     ///< the width crossed 700 pixels: the date format changes
    };
    /// One column adjustment for the list's current column widths and width.
    Adjustment Adjust(const std::vector<int>& currentWidths, int listWidth);
    /// Takes over columns the user dragged since the last adjustment (at close-down, so the
    /// layout is not lost when the list was not resized afterwards).
    void TakeOverDraggedWidths(const std::vector<int>& currentWidths);

    /// The held percentages; empty while none are held.
    const std::string& Percentages() const { return percentages_; }
    int RefWidth() const { return refWidth_; }

  private:
    bool UserDragged(const std::vector<int>& currentWidths) const;
    std::vector<double> HeldPercentages() const;

    std::string percentages_;
    int refWidth_ = kInitialJobListRefWidth;
    std::string lastWidths_;
};

}  // namespace recolino
