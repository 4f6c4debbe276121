#include "shell/fields.h"

#include <algorithm>

namespace recolino {

char* WriteQuotedField(char* out, std::string_view value, char separator) {
    // One pass: the values are short, two searches would cost more than the look itself.
    const bool needsQuotes =
        value.empty() || std::any_of(value.begin(), value.end(),
                                     [separator](char c) { return c == separator || c == '"'; });
    if (!needsQuotes) {
        return std::copy(value.begin(), value.end(), out);
    }
    *out++ = '"';
    for (const char c : value) {
        *out++ = c;
        if (c == '"') {
            *out++ = '"';
        }
    }
    *out++ = '"';
    return out;
}

void AppendQuotedField(std::string& line, std::string_view value, char separator) {
    const std::size_t start = line.size();
    line.resize(start + QuotedFieldRoom(value.size()));
    char* const end = WriteQuotedField(line.data() + start, value, separator);
    line.resize(static_cast<std::size_t>(end - line.data()));
}

std::string QuoteField(std::string_view value, char separator) {
    std::string quoted;
    AppendQuotedField(quoted, value, separator);
    return quoted;
}

std::string_view FieldReader::Next() {
    if (atEnd_) {
        return {};
    }
    const std::size_t start = pos_;
    std::size_t pos = start;
    while (pos < line_.size() && line_[pos] != separator_ && line_[pos] != '"') {
        ++pos;
    }
    if (pos < line_.size() && line_[pos] == '"') {
        return NextWithQuotes(start, pos);
    }
    MoveBehind(pos);
    return line_.substr(start, pos - start);
}

std::string_view FieldReader::NextWithQuotes(std::size_t start, std::size_t pos) {
    buffer_.assign(line_.substr(start, pos - start));
    bool quoted = false;
    while (pos < line_.size()) {
        const char c = line_[pos];
        if (c == '"') {
            const bool doubled = quoted && pos + 1 < line_.size() && line_[pos + 1] == '"';
            if (doubled) {
                buffer_ += '"';  // a doubled quote inside a quoted stretch
            } else {
                quoted = !quoted;
            }
            pos += doubled ? 2 : 1;
        } else if (c == separator_ && !quoted) {
            break;
        } else {
            // Up to the next quote, or separator outside quotes, in one piece.
            std::size_t end = pos + 1;
            while (end < line_.size() && line_[end] != '"' &&
                   (quoted || line_[end] != separator_)) {
                ++end;
            }
            buffer_.append(line_, pos, end - pos);
            pos = end;
        }
    }
    MoveBehind(pos);
    return buffer_;
}

void FieldReader::MoveBehind(std::size_t fieldEnd) {
    atEnd_ = fieldEnd >= line_.size();
    pos_ = fieldEnd + 1;
}

std::vector<std::string> SplitFields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    for (FieldReader reader(line, separator); !reader.AtEnd();) {
        fields.emplace_back(reader.Next());
    }
    return fields;
}

int FieldCount(std::string_view line, char separator) {
    int count = 0;
    for (FieldReader reader(line, separator); !reader.AtEnd(); reader.Next()) {
        ++count;
    }
    return count;
}

std::string GetField(std::string_view line, int n, char separator) {
    if (n < 1) {
        return {};
    }
    FieldReader reader(line, separator);
    for (int i = 1; i < n; ++i) {
        reader.Next();
    }
    return std::string(reader.Next());
}

void SetField(std::string& line, int n, std::string_view value, char separator) {
    if (n < 1) {
        return;
    }
    std::vector<std::string> fields = SplitFields(line, separator);
    if (static_cast<int>(fields.size()) < n) {
        fields.resize(static_cast<std::size_t>(n));
    }
    fields[static_cast<std::size_t>(n - 1)] = std::string(value);
    line = JoinFields(fields, separator);
}

void AppendField(std::string& line, std::string_view value, char separator) {
    if (!line.empty()) {
        line += separator;
    }
    AppendQuotedField(line, value, separator);
}

std::string JoinFields(const std::vector<std::string>& values, char separator) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            line += separator;
        }
        AppendQuotedField(line, values[i], separator);
    }
    return line;
}

}  // namespace recolino
