#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/instance_channel.h"

namespace recolino::platform {

/// A message on the instance socket: kind (1 byte), payload length (4 bytes, big-endian),
/// payload, and optionally an extension that older copies never read: a marker byte, the
/// length of its fields (2 bytes, big-endian) and the fields, each a tag (1 byte), a length
/// (1 byte) and a value; unknown tags are skipped. The extension goes out in the same write as
/// the frame. The receiver answers with a 4-byte big-endian signed number (and a reader
/// ignores whatever follows it).
inline constexpr std::size_t kInstanceFrameHeaderSize = 5;
/// Longer payloads are refused; a command line or a poke text is far shorter.
inline constexpr std::size_t kMaxInstancePayload = 1u << 20;
inline constexpr unsigned char kFrameExtensionMarker = 0xFE;
/// Longer extensions are refused.
inline constexpr std::size_t kMaxFrameExtension = 1024;
/// The tag of the sender's deadline: 8 bytes, big-endian, BootClockMilliseconds.
inline constexpr unsigned char kDeadlineTag = 1;

/// What a sender says beside its message.
struct FrameExtension {
    /// After this moment the sender no longer waits for its answer (BootClockMilliseconds).
    std::optional<std::int64_t> deadline;
};

std::string EncodeInstanceFrame(const InstanceMessage& message,
                                const FrameExtension& extension = {});

/// What the bytes received so far on a connection hold.
enum class FrameState {
    Incomplete,   ///< more bytes are needed
    Complete,     ///< one whole frame; message (and extension) is filled
    UnknownKind,  ///< the first byte names no message kind
    TooLarge,     ///< the announced payload or extension is longer than allowed
};
/// Bytes after a frame that do not begin with the extension marker are ignored.
FrameState ParseInstanceFrame(std::string_view bytes, InstanceMessage& message,
                              FrameExtension* extension = nullptr);

std::string EncodeInstanceAnswer(int answer);
/// The peer's answer; 0 when none arrives.
int ReceiveInstanceAnswer(int fd);

/// Milliseconds on the clock that all processes of one boot share and that goes on during
/// suspend (CLOCK_BOOTTIME).
std::int64_t BootClockMilliseconds();

}  // namespace recolino::platform
