#include "shell/ini_file.h"

#include <algorithm>

#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/text_file.h"

namespace recolino {

namespace {

bool IsSectionHeader(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

template <typename Entries>
auto FindEntry(Entries& entries, std::string_view key) {
    return std::find_if(entries.begin(), entries.end(),
                        [key](const auto& entry) { return EqualsIgnoreCase(entry.first, key); });
}

template <typename Sections>
auto FindSection(Sections& sections, std::string_view name) {
    const auto found = std::find_if(sections.begin(), sections.end(), [name](const auto& section) {
        return EqualsIgnoreCase(section.name, name);
    });
    return found == sections.end() ? nullptr : &*found;
}

}  // namespace

bool IniFile::Load(const std::string& path) {
    const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
    Parse(lines.value_or(std::vector<std::string>{}));
    return lines.has_value();
}

bool IniFile::Save(const std::string& path) const {
    return WriteTextLines(path, ToLines());
}

void IniFile::Parse(const std::vector<std::string>& lines) {
    preamble_.clear();
    sections_.clear();
    Section* current = nullptr;
    for (const std::string& line : lines) {
        const std::string trimmed = Trim(line);
        if (IsSectionHeader(trimmed)) {
            const std::string name = Trim(std::string_view(trimmed).substr(1, trimmed.size() - 2));
            current = Find(name);
            if (current == nullptr) {
                current = &sections_.emplace_back(Section{name, {}});
            }
        } else if (current == nullptr) {
            preamble_.push_back(line);
        } else if (!trimmed.empty() && trimmed.front() != ';') {
            // Comments and lines without "=" inside sections are not kept.
            const std::size_t equals = trimmed.find('=');
            const std::string key = Trim(std::string_view(trimmed).substr(0, equals));
            const bool firstOfKey = FindEntry(current->entries, key) == current->entries.end();
            if (equals != std::string::npos && !key.empty() && firstOfKey) {
                current->entries.emplace_back(key, Trim(trimmed.substr(equals + 1)));
            }
        }
    }
    // ToLines puts its own blank line before the first section.
    while (!preamble_.empty() && Trim(preamble_.back()).empty()) {
        preamble_.pop_back();
    }
}

std::vector<std::string> IniFile::ToLines() const {
    std::vector<std::string> lines = preamble_;
    for (const Section& section : sections_) {
        if (!lines.empty() && !lines.back().empty()) {
            lines.emplace_back();  // a blank line before every section header
        }
        lines.push_back("[" + section.name + "]");
        for (const auto& [key, value] : section.entries) {
            lines.push_back(key + "=" + value);
        }
    }
    return lines;
}

bool IniFile::SectionExists(std::string_view section) const {
    return Find(section) != nullptr;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    const Section* found = Find(section);
    return found != nullptr && FindEntry(found->entries, key) != found->entries.end();
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> names;
    for (const Section& section : sections_) {
        names.push_back(section.name);
    }
    return names;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* found = Find(section)) {
        for (const auto& entry : found->entries) {
            keys.push_back(entry.first);
        }
    }
    return keys;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    const Section* found = Find(section);
    if (found == nullptr) {
        return std::string(fallback);
    }
    const auto entry = FindEntry(found->entries, key);
    return entry == found->entries.end() ? std::string(fallback) : entry->second;
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    return StrToIntDef(ReadString(section, key, ""), fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    const std::string value = ReadString(section, key, "");
    if (!IsInteger(value)) {
        return fallback;
    }
    return value.find_first_not_of("+-0") != std::string::npos;  // any digit but 0: true
}

double IniFile::ReadFloat(std::string_view section, std::string_view key, double fallback) const {
    return StrToFloatDef(ReadString(section, key, ""), fallback, ',');
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Section* found = Find(section);
    if (found == nullptr) {
        found = &sections_.emplace_back(Section{OneLine(section), {}});
    }
    const auto entry = FindEntry(found->entries, key);
    if (entry == found->entries.end()) {
        found->entries.emplace_back(OneLine(key), OneLine(value));
    } else {
        entry->second = OneLine(value);
    }
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, IntToStr(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::WriteFloat(std::string_view section, std::string_view key, double value) {
    WriteString(section, key, FloatToStr(value));
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
    if (Section* found = Find(section)) {
        const auto entry = FindEntry(found->entries, key);
        if (entry != found->entries.end()) {
            found->entries.erase(entry);
        }
    }
}

void IniFile::EraseSection(std::string_view section) {
    std::erase_if(sections_,
                  [section](const Section& s) { return EqualsIgnoreCase(s.name, section); });
}

IniFile::Section* IniFile::Find(std::string_view section) {
    return FindSection(sections_, section);
}

const IniFile::Section* IniFile::Find(std::string_view section) const {
    return FindSection(sections_, section);
}

}  // namespace recolino
