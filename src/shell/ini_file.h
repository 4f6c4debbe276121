#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace recolino {

/// An ini file held whole in memory: "[Section]" lines, "key=value" lines, ";" comments.
/// Sections and keys compare case-insensitively and keep their first spelling and their order.
/// Lines before the first section (a translation file's name line) are kept apart; comments and
/// lines without "=" inside sections are dropped. The first of duplicate keys wins.
class IniFile {
  public:
    IniFile() = default;
    explicit IniFile(const std::vector<std::string>& lines) { Parse(lines); }

    /// Reads the file; false (and an empty ini) when it cannot be read.
    bool Load(const std::string& path);
    /// Writes the whole file crash-safely (temporary file + rename), CR LF.
    bool Save(const std::string& path) const;
    void Parse(const std::vector<std::string>& lines);
    std::vector<std::string> ToLines() const;

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    std::vector<std::string> Sections() const;
    /// Keys of a section in file order.
    std::vector<std::string> Keys(std::string_view section) const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    /// A value that is not an integer gives the fallback.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    /// "0" is false, any other integer true; anything else gives the fallback.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
    /// Decimal comma or point; anything else gives the fallback.
    double ReadFloat(std::string_view section, std::string_view key, double fallback) const;

    /// Line breaks in section, key or value become blanks: they would add lines to the file.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    /// Written with the current decimal separator, as the job file does.
    void WriteFloat(std::string_view section, std::string_view key, double value);

    void DeleteKey(std::string_view section, std::string_view key);
    void EraseSection(std::string_view section);

    /// The lines before the first section header (comments included), as read.
    const std::vector<std::string>& Preamble() const { return preamble_; }

  private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    Section* Find(std::string_view section);
    const Section* Find(std::string_view section) const;

    std::vector<std::string> preamble_;
    std::vector<Section> sections_;
};

}  // namespace recolino
