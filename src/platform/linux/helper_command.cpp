#include "platform/linux/helper_command.h"

#include <algorithm>
#include <charconv>

namespace recolino::platform {

namespace {

constexpr std::size_t kMaxEntryLength = 512;
constexpr std::int64_t kMaxEpoch = 253402300799;  // 9999-12-31 23:59:59

/// A plain decimal number (digits only, no leading zero unless it is "0") within [0, max].
std::optional<std::int64_t> BoundedNumber(const std::string& text, std::int64_t max) {
    const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!digitsOnly || (text.size() > 1 && text[0] == '0') || text.size() > 12) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > max) {
        return std::nullopt;
    }
    return value;
}

/// Printable text that no program can take for an option.
bool IsPlainEntry(const std::string& entry) {
    return !entry.empty() && entry.size() <= kMaxEntryLength && entry[0] != '-' &&
           std::none_of(entry.begin(), entry.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::optional<HelperCommand> ParseCmos(const std::vector<std::string>& args) {
    const bool write = args[0] == "cmos-write";
    if (args.size() != (write ? 3u : 2u)) {
        return std::nullopt;
    }
    const auto address = BoundedNumber(args[1], 127);
    const auto value = write ? BoundedNumber(args[2], 255) : std::optional<std::int64_t>(0);
    if (!address || !value || (write && *address < kFirstWritableCmosAddress)) {
        return std::nullopt;
    }
    HelperCommand command;
    command.Operation = write ? HelperOperation::CmosWrite : HelperOperation::CmosRead;
    command.Address = static_cast<int>(*address);
    command.Value = static_cast<int>(*value);
    return command;
}

std::optional<HelperCommand> ParseRtc(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        return std::nullopt;
    }
    HelperCommand command;
    if (args[1] == "clear") {
        command.Operation = HelperOperation::RtcClear;
        return command;
    }
    const auto epoch = BoundedNumber(args[1], kMaxEpoch);
    if (!epoch || *epoch == 0) {
        return std::nullopt;
    }
    command.Operation = HelperOperation::RtcWake;
    command.Epoch = *epoch;
    return command;
}

std::optional<HelperCommand> ParseBoot(const std::vector<std::string>& args) {
    if (args.size() != 2 || !IsPlainEntry(args[1])) {
        return std::nullopt;
    }
    HelperCommand command;
    command.Operation =
        args[0] == "boot-default" ? HelperOperation::BootDefault : HelperOperation::BootOnce;
    command.Entry = args[1];
    return command;
}

}  // namespace

std::optional<HelperCommand> ParseHelperCommand(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    const std::string& verb = arguments[0];
    if (verb == "cmos-read" || verb == "cmos-write") {
        return ParseCmos(arguments);
    }
    if (verb == "rtc-wake") {
        return ParseRtc(arguments);
    }
    if (verb == "boot-default" || verb == "boot-once") {
        return ParseBoot(arguments);
    }
    return std::nullopt;
}

std::vector<std::string> HelperArguments(const HelperCommand& command) {
    switch (command.Operation) {
        case HelperOperation::CmosRead:
            return {"cmos-read", std::to_string(command.Address)};
        case HelperOperation::CmosWrite:
            return {"cmos-write", std::to_string(command.Address), std::to_string(command.Value)};
        case HelperOperation::RtcWake:
            return {"rtc-wake", std::to_string(command.Epoch)};
        case HelperOperation::RtcClear:
            return {"rtc-wake", "clear"};
        case HelperOperation::BootDefault:
            return {"boot-default", command.Entry};
        case HelperOperation::BootOnce:
            return {"boot-once", command.Entry};
    }
    return {};
}

}  // namespace recolino::platform
