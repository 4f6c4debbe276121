#include "shell/format_date_time.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include "shell/strings.h"

namespace recolino {

namespace {

char UpperAscii(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
bool IsAsciiLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsQuote(char c) {
    return c == '\'' || c == '"';
}

/// Length of the half-day code ("am/pm", "a/p", "ampm", any case) starting at pos, or 0.
std::size_t AmPmCodeLength(std::string_view format, std::size_t pos) {
    for (std::string_view code : {"am/pm", "a/p", "ampm"}) {
        if (StartsWithIgnoreCase(format.substr(pos), code)) {
            return code.size();
        }
    }
    return 0;
}

/// Whether a half-day code occurs outside quoted text: then hours count 1 to 12.
bool UsesTwelveHourClock(std::string_view format) {
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (quote != 0) {
            quote = format[i] == quote ? 0 : quote;
        } else if (IsQuote(format[i])) {
            quote = format[i];
        } else if (AmPmCodeLength(format, i) > 0) {
            return true;
        }
    }
    return false;
}

/// Appends the value with leading zeros up to the given number of digits.
void AppendPadded(std::string& out, int value, int digits) {
    char buffer[16];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const auto length = static_cast<int>(end - buffer);
    if (length < digits) {
        out.append(static_cast<std::size_t>(digits - length), '0');
    }
    out.append(buffer, static_cast<std::size_t>(length));
}

/// Writes one moment by a format string; nested formats (ddddd, t, c) go one level deep, so a
/// format that names itself cannot recurse without end.
class DateTimeWriter {
  public:
    DateTimeWriter(TDateTime moment, const FormatSettings& settings)
        : moment_(moment),
          settings_(settings),
          date_(DecodeDate(moment)),
          time_(DecodeTime(moment)) {}

    void Append(std::string_view format, int depth);
    std::string Result() { return std::move(out_); }

  private:
    struct Cursor {
        std::string_view format;
        std::size_t pos = 0;
        char lastLetter = 0;  ///< upper-case; the nearest code letter before pos outside quotes
        bool twelveHour = false;
        int depth = 0;
    };

    void AppendToken(Cursor& cursor);
    void AppendLetterCode(Cursor& cursor, char code, int count);
    void AppendQuoted(Cursor& cursor, char quote);
    bool AppendHalfDay(Cursor& cursor);
    void AppendDay(const Cursor& cursor, int count);
    void AppendMonth(int count);
    void AppendNested(const Cursor& cursor, std::string_view format);
    void AppendSeparator(char separator) {
        if (separator != '\0') {
            out_ += separator;
        }
    }

    TDateTime moment_;
    const FormatSettings& settings_;
    DateParts date_;
    TimeParts time_;
    std::string out_;
};

void DateTimeWriter::Append(std::string_view format, int depth) {
    if (depth >= 2) {
        return;
    }
    Cursor cursor{format, 0, 0, UsesTwelveHourClock(format), depth};
    while (cursor.pos < format.size()) {
        AppendToken(cursor);
    }
}

void DateTimeWriter::AppendToken(Cursor& cursor) {
    const char c = cursor.format[cursor.pos];
    if (IsQuote(c)) {
        AppendQuoted(cursor, c);
        return;
    }
    if (c == '/' || c == ':') {
        AppendSeparator(c == '/' ? settings_.DateSeparator : settings_.TimeSeparator);
        ++cursor.pos;
        return;
    }
    if (!IsAsciiLetter(c)) {
        out_ += c;
        ++cursor.pos;
        return;
    }
    if (AppendHalfDay(cursor)) {
        return;
    }
    const char code = UpperAscii(c);
    int count = 0;
    while (cursor.pos < cursor.format.size() && UpperAscii(cursor.format[cursor.pos]) == code) {
        ++count;
        ++cursor.pos;
    }
    AppendLetterCode(cursor, code, count);
    cursor.lastLetter = code;
}

void DateTimeWriter::AppendLetterCode(Cursor& cursor, char code, int count) {
    const auto clamp = [count](int most) { return count < most ? count : most; };
    switch (code) {
        case 'Y':
            AppendPadded(out_, count <= 2 ? date_.year % 100 : date_.year, count <= 2 ? 2 : 4);
            break;
        case 'M':
            if (count <= 2 && cursor.lastLetter == 'H') {
                AppendPadded(out_, time_.minute, count);
            } else {
                AppendMonth(count);
            }
            break;
        case 'D':
            AppendDay(cursor, count);
            break;
        case 'H': {
            int hour = time_.hour;
            if (cursor.twelveHour) {
                hour = hour % 12 == 0 ? 12 : hour % 12;
            }
            AppendPadded(out_, hour, clamp(2));
            break;
        }
        case 'N':
            AppendPadded(out_, time_.minute, clamp(2));
            break;
        case 'S':
            AppendPadded(out_, time_.second, clamp(2));
            break;
        case 'Z':
            AppendPadded(out_, time_.millisecond, clamp(3));
            break;
        case 'T':
            AppendNested(cursor, count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat);
            break;
        case 'C':
            AppendNested(cursor, settings_.ShortDateFormat);
            out_ += ' ';
            AppendNested(cursor, settings_.LongTimeFormat);
            break;
        default:  // not a code: the letters are copied as written
            out_ += cursor.format.substr(cursor.pos - static_cast<std::size_t>(count),
                                         static_cast<std::size_t>(count));
            break;
    }
}

void DateTimeWriter::AppendDay(const Cursor& cursor, int count) {
    const int weekDay = DayOfWeek(moment_) - 1;
    switch (count) {
        case 1:
        case 2:
            AppendPadded(out_, date_.day, count);
            break;
        case 3:
            out_ += settings_.ShortDayNames[static_cast<std::size_t>(weekDay)];
            break;
        case 4:
            out_ += settings_.LongDayNames[static_cast<std::size_t>(weekDay)];
            break;
        case 5:
            AppendNested(cursor, settings_.ShortDateFormat);
            break;
        default:
            AppendNested(cursor, settings_.LongDateFormat);
            break;
    }
}

void DateTimeWriter::AppendMonth(int count) {
    const auto index = static_cast<std::size_t>(date_.month - 1);
    if (count <= 2) {
        AppendPadded(out_, date_.month, count);
    } else {
        out_ += count == 3 ? settings_.ShortMonthNames[index] : settings_.LongMonthNames[index];
    }
}

void DateTimeWriter::AppendNested(const Cursor& cursor, std::string_view format) {
    Append(format, cursor.depth + 1);
}

void DateTimeWriter::AppendQuoted(Cursor& cursor, char quote) {
    const std::size_t start = cursor.pos + 1;
    const std::size_t end = cursor.format.find(quote, start);
    const std::size_t stop = end == std::string_view::npos ? cursor.format.size() : end;
    out_ += cursor.format.substr(start, stop - start);
    cursor.pos = end == std::string_view::npos ? stop : stop + 1;
}

bool DateTimeWriter::AppendHalfDay(Cursor& cursor) {
    const std::size_t length = AmPmCodeLength(cursor.format, cursor.pos);
    if (length == 0) {
        return false;
    }
    const bool afternoon = time_.hour >= 12;
    const std::string_view code = cursor.format.substr(cursor.pos, length);
    if (length == 4) {  // "ampm": the user's own markers
        out_ += afternoon ? settings_.TimePMString : settings_.TimeAMString;
    } else {  // "am/pm" and "a/p" print their own letters, in the case written
        const std::size_t half = (length + 1) / 2;
        out_ += afternoon ? code.substr(half) : code.substr(0, half - 1);
    }
    cursor.pos += length;
    cursor.lastLetter = UpperAscii(code.back());
    return true;
}

/// The order of day, month and year in a short date format, as the letters 'D', 'M', 'Y'.
std::array<char, 3> DateOrder(std::string_view format) {
    std::array<char, 3> order{};
    std::size_t found = 0;
    char quote = 0;
    for (const char c : format) {
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
            continue;
        }
        quote = IsQuote(c) ? c : 0;
        const char code = UpperAscii(c);
        const bool isField = code == 'D' || code == 'M' || code == 'Y';
        const bool known =
            std::string_view(order.data(), found).find(code) != std::string_view::npos;
        if (isField && !known && found < order.size()) {
            order[found++] = code;
        }
    }
    return found == order.size() ? order : std::array<char, 3>{'D', 'M', 'Y'};
}

/// Splits text into runs of digits separated by runs of other characters; false when it does
/// not start and end with a digit or a run is longer than maxDigits.
bool SplitNumbers(std::string_view text, std::size_t maxDigits, std::vector<int>& numbers) {
    if (text.empty() || !IsDigit(text.front()) || !IsDigit(text.back())) {
        return false;
    }
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
        if (end - pos > maxDigits) {
            return false;
        }
        numbers.push_back(std::stoi(std::string(text.substr(pos, end - pos))));
        for (pos = end; pos < text.size() && !IsDigit(text[pos]); ++pos) {
        }
    }
    return true;
}

}  // namespace

std::string FormatDateTime(std::string_view format, TDateTime moment,
                           const FormatSettings& settings) {
    DateTimeWriter writer(moment, settings);
    writer.Append(format, 0);
    return writer.Result();
}

bool TryParseDate(std::string_view text, TDateTime& result, const FormatSettings& settings) {
    std::vector<int> numbers;
    if (!SplitNumbers(Trim(text), 4, numbers) || numbers.size() != 3) {
        return false;
    }
    int day = 0;
    int month = 0;
    int year = 0;
    const std::array<char, 3> order = DateOrder(settings.ShortDateFormat);
    for (std::size_t i = 0; i < order.size(); ++i) {
        int& field = order[i] == 'D' ? day : order[i] == 'M' ? month : year;
        field = numbers[i];
    }
    if (year < 100) {
        year += 2000;  // two-digit years are this century's: recordings lie around the present
    }
    return TryEncodeDate(year, month, day, result);
}

bool TryParseTime(std::string_view text, TDateTime& result, const FormatSettings& settings) {
    const std::string trimmed = Trim(text);
    for (const char c : trimmed) {
        if (!IsDigit(c) && c != ':' && c != settings.TimeSeparator) {
            return false;
        }
    }
    std::vector<int> numbers;
    if (!SplitNumbers(trimmed, 2, numbers) || numbers.size() < 2 || numbers.size() > 3) {
        return false;
    }
    numbers.resize(3, 0);
    if (numbers[0] > 23 || numbers[1] > 59 || numbers[2] > 59) {
        return false;
    }
    result = EncodeTime(numbers[0], numbers[1], numbers[2]);
    return true;
}

bool TryParseDateTime(std::string_view text, TDateTime& result, const FormatSettings& settings) {
    const std::string trimmed = Trim(text);
    const std::size_t blank = trimmed.find(' ');
    TDateTime date = 0;
    TDateTime time = 0;
    if (!TryParseDate(std::string_view(trimmed).substr(0, blank), date, settings)) {
        return false;
    }
    if (blank != std::string::npos &&
        !TryParseTime(std::string_view(trimmed).substr(blank + 1), time, settings)) {
        return false;
    }
    result = date < 0 ? date - time : date + time;  // before 1899 the time counts backwards
    return true;
}

}  // namespace recolino
