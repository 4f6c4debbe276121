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

using Field = DateTimeFormat::Field;
using Piece = DateTimeFormat::Piece;

/// Reads a format string into pieces; nested formats (ddddd, t, c) go one level deep, so a
/// format that names itself cannot recurse without end.
class FormatReader {
  public:
    explicit FormatReader(const FormatSettings& settings) : settings_(settings) {}

    void Read(std::string_view format, int depth);
    std::vector<Piece> Result() { return std::move(pieces_); }

  private:
    struct Cursor {
        std::string_view format;
        std::size_t pos = 0;
        char lastLetter = 0;  ///< upper-case; the nearest code letter before pos outside quotes
        bool twelveHour = false;
        int depth = 0;
    };

    void ReadToken(Cursor& cursor);
    void AddLetterCode(Cursor& cursor, char code, int count);
    void AddQuoted(Cursor& cursor, char quote);
    bool AddHalfDay(Cursor& cursor);
    void AddDay(const Cursor& cursor, int count);
    void AddNested(const Cursor& cursor, std::string_view format) {
        Read(format, cursor.depth + 1);
    }
    void AddField(Field field, int digits) { pieces_.push_back({field, digits, {}, {}}); }
    /// Literal text joins the literal piece before it.
    void AddText(std::string_view text) {
        if (pieces_.empty() || pieces_.back().field != Field::Text) {
            pieces_.push_back({Field::Text, 0, {}, {}});
        }
        pieces_.back().text += text;
    }

    const FormatSettings& settings_;
    std::vector<Piece> pieces_;
};

void FormatReader::Read(std::string_view format, int depth) {
    if (depth >= 2) {
        return;
    }
    Cursor cursor{format, 0, 0, UsesTwelveHourClock(format), depth};
    while (cursor.pos < format.size()) {
        ReadToken(cursor);
    }
}

void FormatReader::ReadToken(Cursor& cursor) {
    const char c = cursor.format[cursor.pos];
    if (IsQuote(c)) {
        AddQuoted(cursor, c);
        return;
    }
    if (c == '/' || c == ':') {
        const char separator = c == '/' ? settings_.DateSeparator : settings_.TimeSeparator;
        if (separator != '\0') {
            AddText(std::string_view(&separator, 1));
        }
        ++cursor.pos;
        return;
    }
    if (!IsAsciiLetter(c)) {
        AddText(cursor.format.substr(cursor.pos, 1));
        ++cursor.pos;
        return;
    }
    if (AddHalfDay(cursor)) {
        return;
    }
    const char code = UpperAscii(c);
    int count = 0;
    while (cursor.pos < cursor.format.size() && UpperAscii(cursor.format[cursor.pos]) == code) {
        ++count;
        ++cursor.pos;
    }
    AddLetterCode(cursor, code, count);
    cursor.lastLetter = code;
}

void FormatReader::AddLetterCode(Cursor& cursor, char code, int count) {
    const auto clamp = [count](int most) { return count < most ? count : most; };
    switch (code) {
        case 'Y':
            AddField(Field::Year, count <= 2 ? 2 : 4);
            break;
        case 'M':
            if (count <= 2 && cursor.lastLetter == 'H') {
                AddField(Field::Minute, count);
            } else {
                AddField(count <= 2 ? Field::Month : Field::MonthName, count <= 4 ? count : 4);
            }
            break;
        case 'D':
            AddDay(cursor, count);
            break;
        case 'H':
            AddField(cursor.twelveHour ? Field::Hour12 : Field::Hour, clamp(2));
            break;
        case 'N':
            AddField(Field::Minute, clamp(2));
            break;
        case 'S':
            AddField(Field::Second, clamp(2));
            break;
        case 'Z':
            AddField(Field::Millisecond, clamp(3));
            break;
        case 'T':
            AddNested(cursor, count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat);
            break;
        case 'C':
            AddNested(cursor, settings_.ShortDateFormat);
            AddText(" ");
            AddNested(cursor, settings_.LongTimeFormat);
            break;
        default:  // not a code: the letters are copied as written
            AddText(cursor.format.substr(cursor.pos - static_cast<std::size_t>(count),
                                         static_cast<std::size_t>(count)));
            break;
    }
}

void FormatReader::AddDay(const Cursor& cursor, int count) {
    switch (count) {
        case 1:
        case 2:
            AddField(Field::Day, count);
            break;
        case 3:
        case 4:
            AddField(Field::DayName, count);
            break;
        case 5:
            AddNested(cursor, settings_.ShortDateFormat);
            break;
        default:
            AddNested(cursor, settings_.LongDateFormat);
            break;
    }
}

void FormatReader::AddQuoted(Cursor& cursor, char quote) {
    const std::size_t start = cursor.pos + 1;
    const std::size_t end = cursor.format.find(quote, start);
    const std::size_t stop = end == std::string_view::npos ? cursor.format.size() : end;
    AddText(cursor.format.substr(start, stop - start));
    cursor.pos = end == std::string_view::npos ? stop : stop + 1;
}

bool FormatReader::AddHalfDay(Cursor& cursor) {
    const std::size_t length = AmPmCodeLength(cursor.format, cursor.pos);
    if (length == 0) {
        return false;
    }
    const std::string_view code = cursor.format.substr(cursor.pos, length);
    if (length == 4) {  // "ampm": the user's own markers
        pieces_.push_back({Field::HalfDay, 0, settings_.TimeAMString, settings_.TimePMString});
    } else {  // "am/pm" and "a/p" print their own letters, in the case written
        const std::size_t half = (length + 1) / 2;
        pieces_.push_back({Field::HalfDay, 0, std::string(code.substr(0, half - 1)),
                           std::string(code.substr(half))});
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

DateTimeFormat::DateTimeFormat(std::string_view format, const FormatSettings& settings)
    : settings_(&settings) {
    FormatReader reader(settings);
    reader.Read(format, 0);
    pieces_ = reader.Result();
}

std::string DateTimeFormat::Format(TDateTime moment) const {
    std::string out;
    if (pieces_.empty()) {
        return out;
    }
    const DateParts date = DecodeDate(moment);
    const TimeParts time = DecodeTime(moment);
    const auto month = static_cast<std::size_t>(date.month - 1);
    for (const Piece& piece : pieces_) {
        switch (piece.field) {
            case Field::Text:
                out += piece.text;
                break;
            case Field::Year:
                AppendPadded(out, piece.digits == 2 ? date.year % 100 : date.year, piece.digits);
                break;
            case Field::Month:
                AppendPadded(out, date.month, piece.digits);
                break;
            case Field::MonthName:
                out += piece.digits == 3 ? settings_->ShortMonthNames[month]
                                         : settings_->LongMonthNames[month];
                break;
            case Field::Day:
                AppendPadded(out, date.day, piece.digits);
                break;
            case Field::DayName: {
                const auto weekDay = static_cast<std::size_t>(DayOfWeek(moment) - 1);
                out += piece.digits == 3 ? settings_->ShortDayNames[weekDay]
                                         : settings_->LongDayNames[weekDay];
                break;
            }
            case Field::Hour:
                AppendPadded(out, time.hour, piece.digits);
                break;
            case Field::Hour12:
                AppendPadded(out, time.hour % 12 == 0 ? 12 : time.hour % 12, piece.digits);
                break;
            case Field::Minute:
                AppendPadded(out, time.minute, piece.digits);
                break;
            case Field::Second:
                AppendPadded(out, time.second, piece.digits);
                break;
            case Field::Millisecond:
                AppendPadded(out, time.millisecond, piece.digits);
                break;
            case Field::HalfDay:
                out += time.hour >= 12 ? piece.afternoon : piece.text;
                break;
        }
    }
    return out;
}

std::string FormatDateTime(std::string_view format, TDateTime moment,
                           const FormatSettings& settings) {
    return DateTimeFormat(format, settings).Format(moment);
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
