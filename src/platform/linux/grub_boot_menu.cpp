#include "platform/linux/grub_boot_menu.h"

#include <algorithm>

#include "shell/strings.h"
#include "shell/text_file.h"

namespace recolino::platform {

namespace {

std::vector<std::string> LinesOf(const std::string& path) {
    return ReadTextLines(path).value_or(std::vector<std::string>{});
}

}  // namespace

GrubBootMenu::GrubBootMenu(HelperClient& helper, GrubPaths paths)
    : helper_(helper), paths_(std::move(paths)) {}

std::vector<GrubEntry> GrubBootMenu::ReadEntries() const {
    return ParseGrubConfig(LinesOf(paths_.grubConfig));
}

const GrubEntry* GrubBootMenu::Find(const std::vector<GrubEntry>& entries,
                                    std::string_view key) const {
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const GrubEntry& entry) {
        return EqualsIgnoreCase(entry.Key, key);
    });
    return key.empty() || it == entries.end() ? nullptr : &*it;
}

std::vector<BootEntry> GrubBootMenu::Entries() {
    std::vector<BootEntry> entries;
    for (const GrubEntry& entry : ReadEntries()) {
        entries.push_back({entry.Key, entry.Title});
    }
    return entries;
}

bool GrubBootMenu::IsBootEntry(std::string_view key) {
    return Find(ReadEntries(), key) != nullptr;
}

bool GrubBootMenu::BootsSavedEntry() const {
    return GrubDefaultSetting(LinesOf(paths_.defaultGrub)) == "saved";
}

bool GrubBootMenu::SetBootDefault(std::string_view key) {
    const std::vector<GrubEntry> entries = ReadEntries();
    const GrubEntry* entry = Find(entries, key);
    if (entry == nullptr) {
        return false;
    }
    HelperCommand command;
    command.Operation =
        BootsSavedEntry() ? HelperOperation::BootDefault : HelperOperation::BootOnce;
    command.Entry = entry->Key;
    return helper_.RunAsAdministrator(command);
}

std::optional<bool> GrubBootMenu::IsRunning(std::string_view key) {
    const std::vector<GrubEntry> entries = ReadEntries();
    const std::optional<std::string> commandLine = ReadFirstLine(paths_.kernelCommandLine);
    const GrubEntry* booted = FindBootedEntry(entries, commandLine.value_or(""));
    if (booted == nullptr) {
        return std::nullopt;
    }
    return EqualsIgnoreCase(booted->Key, key);
}

}  // namespace recolino::platform
