#include "shell/fields.h"

namespace recolino {

void AppendQuotedField(std::string& line, std::string_view value, char separator) {
    const bool needsQuotes = value.empty() || value.find(separator) != std::string_view::npos ||
                             value.find('"') != std::string_view::npos;
    if (!needsQuotes) {
        line += value;
        return;
    }
    line += '"';
    for (const char c : value) {
        line += c;
        if (c == '"') {
            line += '"';
        }
    }
    line += '"';
}

std::string QuoteField(std::string_view value, char separator) {
    std::string quoted;
    AppendQuotedField(quoted, value, separator);
    return quoted;
}

std::vector<std::string> SplitFields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    if (line.empty()) {
        return fields;
    }
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';  // a doubled quote inside a quoted stretch
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            fields.push_back(std::move(field));
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return fields;
}

int FieldCount(std::string_view line, char separator) {
    return static_cast<int>(SplitFields(line, separator).size());
}

std::string GetField(std::string_view line, int n, char separator) {
    std::vector<std::string> fields = SplitFields(line, separator);
    if (n < 1 || n > static_cast<int>(fields.size())) {
        return {};
    }
    return std::move(fields[static_cast<std::size_t>(n - 1)]);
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
