#include "platform/linux/grub_config.h"

#include <algorithm>
#include <optional>

namespace recolino::platform {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// Appends the quoted text that starts at position i (on the quote) and returns the position
/// after the closing quote.
std::size_t ReadQuoted(std::string_view line, std::size_t i, std::string& word) {
    const char quote = line[i++];
    while (i < line.size() && line[i] != quote) {
        if (quote == '"' && line[i] == '\\' && i + 1 < line.size()) {
            ++i;
        }
        word += line[i++];
    }
    return i + 1;
}

/// What a line opens: a menu entry, a submenu, or some other block (a function, ...).
enum class BlockKind { Entry, Submenu, Other };

struct Block {
    BlockKind kind = BlockKind::Other;
    std::string key;    ///< full key of the entry or submenu
    std::string title;  ///< full title
};

/// The id given with --id (written $menuentry_id_option by grub-mkconfig).
std::string IdOf(const std::vector<std::string>& words) {
    for (std::size_t i = 2; i + 1 < words.size(); ++i) {
        if (words[i] == "--id" || words[i] == "$menuentry_id_option") {
            return words[i + 1];
        }
    }
    return {};
}

/// The block a "menuentry"/"submenu" line opens, with the keys of the submenus around it.
Block MenuBlock(const std::vector<std::string>& words, const std::vector<Block>& open) {
    Block block;
    block.kind = words[0] == "submenu" ? BlockKind::Submenu : BlockKind::Entry;
    block.title = words.size() > 1 ? words[1] : std::string();
    const std::string id = IdOf(words);
    block.key = id.empty() ? block.title : id;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (it->kind == BlockKind::Submenu) {
            block.key = it->key + ">" + block.key;
            block.title = it->title + ">" + block.title;
            break;  // the submenu's own key already holds the ones around it
        }
    }
    return block;
}

bool IsKernelLine(const std::string& command) {
    return command == "linux" || command == "linuxefi" || command == "linux16";
}

/// "(hd0,gpt2)/boot/vmlinuz" and "/boot/vmlinuz" name the same image.
std::string_view WithoutDevice(std::string_view image) {
    if (!image.empty() && image[0] == '(') {
        const std::size_t close = image.find(')');
        if (close != std::string_view::npos) {
            return image.substr(close + 1);
        }
    }
    return image;
}

/// How many of the entry's literal arguments the command line has; none when one is missing
/// or the image differs.
std::optional<int> MatchScore(const GrubEntry& entry, std::string_view image,
                              const std::vector<std::string>& arguments) {
    if (entry.KernelImage.empty() || WithoutDevice(entry.KernelImage) != WithoutDevice(image)) {
        return std::nullopt;
    }
    int score = 0;
    for (const std::string& argument : entry.KernelArguments) {
        if (argument.find('$') != std::string::npos) {
            continue;  // expanded by GRUB at boot; the command line holds the result
        }
        if (std::find(arguments.begin(), arguments.end(), argument) == arguments.end()) {
            return std::nullopt;
        }
        ++score;
    }
    return score;
}

std::string Unquoted(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

std::vector<std::string> SplitGrubWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        if (i >= line.size() || line[i] == '#') {
            break;
        }
        std::string word;
        while (i < line.size() && !IsBlank(line[i])) {
            if (line[i] == '\'' || line[i] == '"') {
                i = ReadQuoted(line, i, word);
            } else if (line[i] == '\\' && i + 1 < line.size()) {
                word += line[i + 1];
                i += 2;
            } else {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<GrubEntry> ParseGrubConfig(const std::vector<std::string>& lines) {
    std::vector<GrubEntry> entries;
    std::vector<Block> open;
    for (const std::string& line : lines) {
        const std::vector<std::string> words = SplitGrubWords(line);
        if (words.empty()) {
            continue;
        }
        if (words[0] == "menuentry" || words[0] == "submenu") {
            open.push_back(MenuBlock(words, open));
            if (open.back().kind == BlockKind::Entry) {
                entries.push_back({open.back().key, open.back().title, {}, {}});
            }
        } else if (words[0] == "}") {
            if (!open.empty()) {
                open.pop_back();
            }
        } else if (words.back() == "{") {
            open.push_back({});
        } else if (IsKernelLine(words[0]) && words.size() > 1 && !open.empty() &&
                   open.back().kind == BlockKind::Entry) {
            entries.back().KernelImage = words[1];
            entries.back().KernelArguments.assign(words.begin() + 2, words.end());
        }
    }
    return entries;
}

const GrubEntry* FindGrubEntryExact(const std::vector<GrubEntry>& entries, std::string_view key) {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const GrubEntry& entry) { return entry.Key == key; });
    return it == entries.end() ? nullptr : &*it;
}

const GrubEntry* FindBootedEntry(const std::vector<GrubEntry>& entries,
                                 std::string_view kernelCommandLine) {
    std::vector<std::string> arguments = SplitGrubWords(kernelCommandLine);
    constexpr std::string_view kImagePrefix = "BOOT_IMAGE=";
    if (arguments.empty() || arguments[0].rfind(kImagePrefix, 0) != 0) {
        return nullptr;
    }
    const std::string image = arguments[0].substr(kImagePrefix.size());
    const GrubEntry* best = nullptr;
    int bestScore = -1;
    for (const GrubEntry& entry : entries) {
        const std::optional<int> score = MatchScore(entry, image, arguments);
        if (score && *score > bestScore) {
            best = &entry;
            bestScore = *score;
        }
    }
    return best;
}

std::string GrubDefaultSetting(const std::vector<std::string>& lines) {
    constexpr std::string_view kKey = "GRUB_DEFAULT=";
    std::string value;
    for (const std::string& line : lines) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, kKey.size(), kKey) == 0) {
            const std::string rest = line.substr(start + kKey.size());
            value = Unquoted(rest.substr(0, rest.find_last_not_of(" \t\r") + 1));
        }
    }
    return value;
}

}  // namespace recolino::platform
