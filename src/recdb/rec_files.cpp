#include "recdb/rec_files.h"

#include "shell/fields.h"
#include "shell/numbers.h"
#include "shell/strings.h"

namespace recolino {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

/// The path as a field; QuoteField leaves line breaks bare, which would split the line.
std::string PathField(std::string_view path) {
    if (!HasLineBreak(path)) {
        return QuoteField(path);
    }
    return '"' + ReplaceAll(path, "\"", "\"\"") + '"';
}

/// Splits at line ends outside double quotes (CR LF, or a bare LF of a hand-edited text).
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;  // a doubled quote toggles twice
        }
        const bool lineEnd =
            !quoted && (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n'));
        if (!lineEnd) {
            line += c;
            continue;
        }
        if (c == '\r') {
            ++i;
        }
        lines.push_back(std::move(line));
        line.clear();
    }
    lines.push_back(std::move(line));
    return lines;
}

}  // namespace

void TRecFiles::AddFile(std::string_view path, std::int64_t sizeBytes) {
    lines_.push_back(PathField(path) + ';' + IntToStr(sizeBytes));
}

std::string TRecFiles::FileNameAt(int index) const {
    return GetField(lines_.at(static_cast<std::size_t>(index)), 1);
}

std::int64_t TRecFiles::FileSizeAt(int index) const {
    return StrToInt64Def(Trim(GetField(lines_.at(static_cast<std::size_t>(index)), 2)), 0);
}

std::string TRecFiles::GetText() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

void TRecFiles::SetText(std::string_view text) {
    lines_.clear();
    for (std::string& line : SplitLines(text)) {
        if (!Trim(line).empty()) {
            lines_.push_back(std::move(line));
        }
    }
}

}  // namespace recolino
