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
/// the frame. The receiver answers with a 4-byte big-endian signed number (an InstanceOutcome
/// once the message was carried out), optionally followed by the marker byte, the length of a
/// text (2 bytes, big-endian) and the text, UTF-8, saying what was done; older readers ignore
/// whatever follows the number, and an answer without the text is read as before.
inline constexpr std::size_t kInstanceFrameHeaderSize = 5;
/// Longer payloads are refused; a command line or a poke text is far shorter.
inline constexpr std::size_t kMaxInstancePayload = 1u << 20;
inline constexpr unsigned char kFrameExtensionMarker = 0xFE;
/// Longer extensions are refused.
inline constexpr std::size_t kMaxFrameExtension = 1024;
/// Longer answer texts are cut (at a character boundary).
inline constexpr std::size_t kMaxAnswerText = 4096;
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

std::string EncodeInstanceAnswer(int answer, std::string_view text = {});
/// The peer's answer number; 0 when none arrives. With text given, the answer's text is read
/// too (empty when the peer sent none).
int ReceiveInstanceAnswer(int fd, std::string* text = nullptr);

/// Milliseconds on the clock that all processes of one boot share and that goes on during
/// suspend (CLOCK_BOOTTIME).
std::int64_t BootClockMilliseconds();

}  // namespace recolino::platform
