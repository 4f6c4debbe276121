#include "platform/linux/instance_frame.h"

#include <time.h>

#include <algorithm>
#include <utility>

#include "platform/linux/instance_socket.h"

namespace recolino::platform {

namespace {

void AppendBigEndian(std::string& bytes, std::uint64_t value, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

std::uint64_t ReadBigEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

bool IsKnownKind(unsigned char kind) {
    return kind == static_cast<unsigned char>(InstanceMessageKind::CommandLine) ||
           kind == static_cast<unsigned char>(InstanceMessageKind::DdePoke);
}

std::string EncodeExtension(const FrameExtension& extension) {
    std::string fields;
    if (extension.deadline) {
        fields.push_back(static_cast<char>(kDeadlineTag));
        fields.push_back(8);
        AppendBigEndian(fields, static_cast<std::uint64_t>(*extension.deadline), 8);
    }
    if (fields.empty())
        return {};
    std::string bytes(1, static_cast<char>(kFrameExtensionMarker));
    AppendBigEndian(bytes, fields.size(), 2);
    return bytes + fields;
}

/// The fields of an extension; a field that runs past the end ends the reading.
FrameExtension DecodeFields(std::string_view fields) {
    FrameExtension extension;
    std::size_t at = 0;
    while (at + 2 <= fields.size()) {
        const auto tag = static_cast<unsigned char>(fields[at]);
        const auto size = static_cast<unsigned char>(fields[at + 1]);
        at += 2;
        if (at + size > fields.size())
            break;
        if (tag == kDeadlineTag && size == 8)
            extension.deadline = static_cast<std::int64_t>(ReadBigEndian(fields, at, 8));
        at += size;
    }
    return extension;
}

/// The extension in the bytes after a frame.
FrameState ParseExtension(std::string_view rest, FrameExtension& extension) {
    if (rest.empty() || static_cast<unsigned char>(rest[0]) != kFrameExtensionMarker)
        return FrameState::Complete;  // an older sender's frame
    if (rest.size() < 3)
        return FrameState::Incomplete;
    const std::size_t length = ReadBigEndian(rest, 1, 2);
    if (length > kMaxFrameExtension)
        return FrameState::TooLarge;
    if (rest.size() < 3 + length)
        return FrameState::Incomplete;
    extension = DecodeFields(rest.substr(3, length));
    return FrameState::Complete;
}

}  // namespace

std::string EncodeInstanceFrame(const InstanceMessage& message, const FrameExtension& extension) {
    std::string bytes(1, static_cast<char>(message.kind));
    AppendBigEndian(bytes, message.text.size(), 4);
    return bytes + message.text + EncodeExtension(extension);
}

FrameState ParseInstanceFrame(std::string_view bytes, InstanceMessage& message,
                              FrameExtension* extension) {
    if (bytes.empty())
        return FrameState::Incomplete;
    const auto kind = static_cast<unsigned char>(bytes[0]);
    if (!IsKnownKind(kind))
        return FrameState::UnknownKind;
    if (bytes.size() < kInstanceFrameHeaderSize)
        return FrameState::Incomplete;
    const std::uint64_t length = ReadBigEndian(bytes, 1, 4);
    if (length > kMaxInstancePayload)
        return FrameState::TooLarge;
    const std::size_t end = kInstanceFrameHeaderSize + length;
    if (bytes.size() < end)
        return FrameState::Incomplete;
    FrameExtension found;
    const FrameState state = ParseExtension(bytes.substr(end), found);
    if (state != FrameState::Complete)
        return state;
    message = {static_cast<InstanceMessageKind>(kind),
               std::string(bytes.substr(kInstanceFrameHeaderSize, length))};
    if (extension != nullptr)
        *extension = found;
    return FrameState::Complete;
}

std::string EncodeInstanceAnswer(int answer, std::string_view text) {
    std::string bytes;
    AppendBigEndian(bytes, static_cast<std::uint32_t>(answer), 4);
    if (text.empty())
        return bytes;
    std::size_t size = std::min(text.size(), kMaxAnswerText);
    // Never half a character: back off over UTF-8 continuation bytes.
    while (size < text.size() && size > 0 &&
           (static_cast<unsigned char>(text[size]) & 0xC0u) == 0x80u)
        --size;
    bytes.push_back(static_cast<char>(kFrameExtensionMarker));
    AppendBigEndian(bytes, size, 2);
    return bytes + std::string(text.substr(0, size));
}

int ReceiveInstanceAnswer(int fd, std::string* text) {
    std::string bytes;
    if (!ReceiveExact(fd, 4, bytes))
        return 0;
    const auto answer = static_cast<int>(static_cast<std::uint32_t>(ReadBigEndian(bytes, 0, 4)));
    if (text == nullptr)
        return answer;
    text->clear();
    // An older copy closes the connection after the number.
    std::string head;
    if (!ReceiveExact(fd, 3, head) || static_cast<unsigned char>(head[0]) != kFrameExtensionMarker)
        return answer;
    const std::size_t length = ReadBigEndian(head, 1, 2);
    if (length <= kMaxAnswerText && ReceiveExact(fd, length, bytes))
        *text = bytes;
    return answer;
}

std::int64_t BootClockMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace recolino::platform
