#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/log.h"
#include "shell/text_file.h"

namespace recolino {

/// The entries of one of the wake-up files, one per line, read with parse (which answers an
/// optional entry). A line it refuses is logged and left out; a missing file has none.
template <class Parse>
auto ReadWakeFile(const std::string& path, Parse parse) {
    std::vector<typename decltype(parse(std::string_view()))::value_type> entries;
    TextLineReader reader(path);
    while (const auto line = reader.Next()) {
        if (const auto entry = parse(*line))
            entries.push_back(*entry);
        else if (!line->empty())
            LogError("Unreadable line in " + path + " left out: " + std::string(*line));
    }
    return entries;
}

/// Replaces the file crash-safely with the lines; a failure is logged.
inline void WriteWakeFile(const std::string& path, const std::vector<std::string>& lines) {
    if (!WriteTextLines(path, lines))
        LogError("The wake-up file " + path + " cannot be written");
}

}  // namespace recolino
