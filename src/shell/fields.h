#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// Separated fields (";" unless another separator is given). A field is written between double
/// quotes when it is empty or contains the separator or a double quote (inner quotes doubled).
/// Reading is quote-aware anywhere in a field: a double quote opens or closes a quoted stretch,
/// two double quotes inside one give one, and the separator ends a field only outside quotes.

/// Reads the fields of a line one after another. A field without double quotes is handed out
/// as a part of the line itself; only a field with quotes is copied, into a buffer of the reader.
class FieldReader {
  public:
    explicit FieldReader(std::string_view line, char separator = ';')
        : line_(line), separator_(separator), atEnd_(line.empty()) {}
    /// Every field was read; an empty line has none.
    bool AtEnd() const { return atEnd_; }
    /// The next field, or an empty one once all were read (missing fields are empty). The
    /// text stays valid until the next call and while the line does.
    std::string_view Next();

  private:
    /// Reads on from pos, where the field's first double quote stands, into buffer_.
    std::string_view NextWithQuotes(std::size_t start, std::size_t pos);
    void MoveBehind(std::size_t fieldEnd);

    std::string_view line_;
    char separator_;
    bool atEnd_;
    std::size_t pos_ = 0;
    std::string buffer_;
};

/// The value as it is written in a separated line.
std::string QuoteField(std::string_view value, char separator = ';');
/// Appends the value as QuoteField writes it, without a separator in front.
void AppendQuotedField(std::string& line, std::string_view value, char separator = ';');
/// The most characters a value takes quoted: every one doubled, and the two quotes.
inline constexpr std::size_t QuotedFieldRoom(std::size_t valueSize) {
    return 2 * valueSize + 2;
}
/// Writes the value as QuoteField does into a line under construction, which has
/// QuotedFieldRoom from out on, without a separator in front; returns the end.
char* WriteQuotedField(char* out, std::string_view value, char separator = ';');
/// All fields of a line; an empty line has no fields.
std::vector<std::string> SplitFields(std::string_view line, char separator = ';');
int FieldCount(std::string_view line, char separator = ';');
/// Field n counting from 1; missing fields are empty.
std::string GetField(std::string_view line, int n, char separator = ';');
/// Sets field n (from 1), padding with empty fields.
void SetField(std::string& line, int n, std::string_view value, char separator = ';');
void AppendField(std::string& line, std::string_view value, char separator = ';');
std::string JoinFields(const std::vector<std::string>& values, char separator = ';');

}  // namespace recolino
