#include "platform/linux/instance_frame.h"

#include <cstdint>
#include <utility>

#include "platform/linux/instance_socket.h"

namespace recolino::platform {

namespace {

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

bool IsKnownKind(unsigned char kind) {
    return kind == static_cast<unsigned char>(InstanceMessageKind::CommandLine) ||
           kind == static_cast<unsigned char>(InstanceMessageKind::DdePoke);
}

}  // namespace

std::string EncodeInstanceFrame(const InstanceMessage& message) {
    std::string bytes(1, static_cast<char>(message.kind));
    AppendBigEndian(bytes, static_cast<std::uint32_t>(message.text.size()));
    return bytes + message.text;
}

FrameState ParseInstanceFrame(std::string_view bytes, InstanceMessage& message) {
    if (bytes.empty())
        return FrameState::Incomplete;
    const auto kind = static_cast<unsigned char>(bytes[0]);
    if (!IsKnownKind(kind))
        return FrameState::UnknownKind;
    if (bytes.size() < kInstanceFrameHeaderSize)
        return FrameState::Incomplete;
    const std::uint32_t length = ReadBigEndian(bytes, 1);
    if (length > kMaxInstancePayload)
        return FrameState::TooLarge;
    if (bytes.size() < kInstanceFrameHeaderSize + length)
        return FrameState::Incomplete;
    message = {static_cast<InstanceMessageKind>(kind),
               std::string(bytes.substr(kInstanceFrameHeaderSize, length))};
    return FrameState::Complete;
}

std::string EncodeInstanceAnswer(int answer) {
    std::string bytes;
    AppendBigEndian(bytes, static_cast<std::uint32_t>(answer));
    return bytes;
}

int ReceiveInstanceAnswer(int fd) {
    std::string bytes;
    if (!ReceiveExact(fd, 4, bytes))
        return 0;
    return static_cast<int>(ReadBigEndian(bytes, 0));
}

}  // namespace recolino::platform
