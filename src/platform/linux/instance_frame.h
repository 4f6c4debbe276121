#pragma once

#include <cstddef>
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
enum class FrameState {
    Incomplete,   ///< more bytes are needed
    Complete,     ///< one whole frame; message is filled
    UnknownKind,  ///< the first byte names no message kind
    TooLarge,     ///< the announced payload is longer than kMaxInstancePayload
};
FrameState ParseInstanceFrame(std::string_view bytes, InstanceMessage& message);

std::string EncodeInstanceAnswer(int answer);
/// The peer's answer; 0 when none arrives.
int ReceiveInstanceAnswer(int fd);

}  // namespace recolino::platform
