#include "recdb/rec_texts.h"

#include <array>
#include <string_view>

#include "shell/format_settings.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr std::size_t kShortTitleChars = 10;

/// "%f" of the catalogue: two decimals with the user's decimal separator.
std::string TwoDecimals(double value) {
    std::string text = Format("%.2f", value);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        text[point] = CurrentFormat().DecimalSeparator;
    }
    return text;
}

/// Byte length of the first count UTF-8 characters of text.
std::size_t Utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t chars = 0; i < text.size() && chars < count; ++chars) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            ++i;
        }
    }
    return i;
}

}  // namespace

long long RecDurationMinutes(TDateTime start, TDateTime end) {
    return RoundHalfAway((end - start) * 1440.0);
}

std::string RecDurationText(TDateTime start, TDateTime end) {
    return IntToStr(RecDurationMinutes(start, end)) + " Min.";
}

std::string RecSizeTextOfKb(std::int64_t sizekB) {
    if (sizekB > 1000000) {
        return TwoDecimals(static_cast<double>(sizekB) / 1e6) + " GB";
    }
    if (sizekB > 1000) {
        return TwoDecimals(static_cast<double>(sizekB) / 1e3) + " MB";
    }
    return IntToStr(sizekB) + " kB";
}

std::string RecSizeTextOfBytes(std::int64_t bytes) {
    if (bytes > 1000000000) {
        return TwoDecimals(static_cast<double>(bytes) / 1e9) + " GB";
    }
    if (bytes > 1000000) {
        return TwoDecimals(static_cast<double>(bytes) / 1e6) + " MB";
    }
    return IntToStr(RoundHalfAway(static_cast<double>(bytes) / 1e3)) + " kB";
}

std::string RecStatusText(int status) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, kRecStatusCount>
        kNames{{{"RecDB.Txt.StatusUnprocessed", "unbearbeitet"},
                {"RecDB.Txt.StatusDone", "fertig"},
                {"RecDB.Txt.StatusArchived", "archiviert"},
                {"RecDB.Txt.StatusDamaged", "beschädigt"},
                {"RecDB.Txt.StatusDeleted", "gelöscht"}}};
    if (status < 0 || status >= kRecStatusCount) {
        return IntToStr(status);
    }
    const auto& [key, german] = kNames[static_cast<std::size_t>(status)];
    return TL(key, german);
}

std::string QuotedShortTitle(const std::string& title) {
    const std::string trimmed = Trim(title);
    if (trimmed.empty()) {
        return {};
    }
    const std::size_t cut = Utf8Prefix(trimmed, kShortTitleChars);
    if (cut == trimmed.size()) {
        return '"' + trimmed + '"';
    }
    return '"' + trimmed.substr(0, cut) + "...\"";
}

}  // namespace recolino
