#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/instance_channel.h"

namespace recolino::platform {

/// A message on the instance socket: kind (1 byte), payload length (4 bytes, big-endian),
/// payload. The receiver answers with a 4-byte big-endian signed number.
inline constexpr std::size_t kInstanceFrameHeaderSize = 5;
/// Longer payloads are refused; a command line or a poke text is far shorter.
inline constexpr std::size_t kMaxInstancePayload = 1u << 20;

std::string EncodeInstanceFrame(const InstanceMessage& message);

/// What the bytes received so far on a connection hold.
struct DecodedInstanceFrame {
    enum class Status { Incomplete, Invalid, Complete };
    Status status = Status::Incomplete;
    InstanceMessage message;  ///< when Complete
    std::size_t size = 0;     ///< when Complete: the frame's bytes at the front of the input
};
/// Decodes the frame at the front of bytes: Invalid as soon as the header is (unknown kind,
/// payload too long), Incomplete while bytes are missing.
DecodedInstanceFrame DecodeInstanceFrame(std::string_view bytes);
/// Reads one frame; nothing when the stream ends early, times out, or the header is invalid.
std::optional<InstanceMessage> ReceiveInstanceFrame(int fd);

std::string EncodeInstanceAnswer(int answer);
/// The peer's answer; 0 when none arrives.
int ReceiveInstanceAnswer(int fd);

}  // namespace recolino::platform
