#include "ui/column_layout.h"

#include <algorithm>
#include <cmath>

#include "shell/fields.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "ui/job_rows.h"

namespace recolino {

namespace {

constexpr int kPercentDecimals = 4;
/// Products of stored percentages carry float noise; it must not tip a rounding.
constexpr double kPixelNoise = 1e-6;

bool IsWide(int listWidth) {
    return listWidth >= kWideJobListWidth;
}

int Limited(int width, const ColumnLimits& limits) {
    width = std::max(width, limits.minimum);
    return limits.maximum > 0 ? std::min(width, limits.maximum) : width;
}

}  // namespace

std::string GetLvJobListColumns(const std::vector<int>& widths, int refWidth) {
    std::vector<std::string> texts;
    for (const int width : widths) {
        const double percent = static_cast<double>(width) * 100.0 / refWidth;
        texts.push_back(FloatToStr(RoundToStep(percent, kPercentDecimals)));
    }
    return JoinFields(texts, ';');
}

std::optional<std::vector<double>> ParseColumnPercentages(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ';');
    if (fields.size() != static_cast<std::size_t>(kJobListColumnCount)) {
        return std::nullopt;
    }
    std::vector<double> percentages;
    for (const std::string& field : fields) {
        double percent = 0;
        if (!TryStrToFloat(field, percent) || percent < 0) {
            return std::nullopt;
        }
        percentages.push_back(percent);
    }
    return percentages;
}

std::vector<int> ColumnWidthsFor(const std::vector<double>& percentages, int listWidth) {
    std::vector<int> widths;
    for (std::size_t i = 0; i < percentages.size(); ++i) {
        const double exact = percentages[i] * listWidth / 100.0;
        const double rounded =
            i % 2 == 0 ? std::ceil(exact - kPixelNoise) : std::floor(exact + kPixelNoise);
        widths.push_back(Limited(static_cast<int>(rounded), kJobListColumnLimits[i]));
    }
    return widths;
}

std::string JoinWidths(const std::vector<int>& widths) {
    std::vector<std::string> texts;
    for (const int width : widths) {
        texts.push_back(IntToStr(width));
    }
    return JoinFields(texts, ';');
}

JobListColumnLayout::JobListColumnLayout(std::string stored) {
    if (!stored.empty() && !ParseColumnPercentages(stored)) {
        LogInfo("LvJobListColumns \"" + stored + "\": no six percentages, design widths used");
        stored.clear();
    }
    percentages_ = std::move(stored);
}

JobListColumnLayout::Adjustment JobListColumnLayout::Adjust(const std::vector<int>& currentWidths,
                                                            int listWidth) {
    Adjustment adjustment{currentWidths};
    if (percentages_.empty()) {
        percentages_ = GetLvJobListColumns(currentWidths, refWidth_);
    }
    if (listWidth != refWidth_) {
        if (UserDragged(currentWidths)) {
            percentages_ = GetLvJobListColumns(currentWidths, refWidth_);
        }
        adjustment.widths = ColumnWidthsFor(HeldPercentages(), listWidth);
        adjustment.resized = true;
        adjustment.rebuild = IsWide(refWidth_) != IsWide(listWidth);
        refWidth_ = listWidth;
    }
    lastWidths_ = JoinWidths(adjustment.widths);
    return adjustment;
}

void JobListColumnLayout::TakeOverDraggedWidths(const std::vector<int>& currentWidths) {
    if (UserDragged(currentWidths)) {
        percentages_ = GetLvJobListColumns(currentWidths, refWidth_);
        lastWidths_ = JoinWidths(currentWidths);
    }
}

bool JobListColumnLayout::UserDragged(const std::vector<int>& currentWidths) const {
    return !lastWidths_.empty() && JoinWidths(currentWidths) != lastWidths_;
}

std::vector<double> JobListColumnLayout::HeldPercentages() const {
    return ParseColumnPercentages(percentages_).value_or(std::vector<double>{});
}

}  // namespace recolino
