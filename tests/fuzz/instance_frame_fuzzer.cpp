// The instance socket's frames: any bytes parse to a frame, a wait for more, or a refusal; a
// parsed frame is exactly what the sender encodes.
#include <string>

#include "fuzz_support.h"
#include "platform/linux/instance_frame.h"

using namespace recolino;
using platform::FrameState;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    platform::InstanceMessage message;
    if (platform::ParseInstanceFrame(bytes, message) == FrameState::Complete) {
        const std::string frame = platform::EncodeInstanceFrame(message);
        fuzz::Check(frame.size() <= bytes.size(), "a frame lies within the bytes");
        fuzz::Check(frame == bytes.substr(0, frame.size()), "a parsed frame encodes to its bytes");
        platform::InstanceMessage cut;
        fuzz::Check(platform::ParseInstanceFrame(bytes.substr(0, frame.size() - 1), cut) ==
                        FrameState::Incomplete,
                    "a frame cut short waits for more");
    }
    // The bytes as the payload of a frame of each kind: the sender's frame parses to itself.
    for (const auto kind :
         {platform::InstanceMessageKind::CommandLine, platform::InstanceMessageKind::DdePoke}) {
        const platform::InstanceMessage sent{kind, std::string(bytes)};
        platform::InstanceMessage again;
        fuzz::Check(platform::ParseInstanceFrame(platform::EncodeInstanceFrame(sent) + "rest",
                                                 again) == FrameState::Complete &&
                        again == sent,
                    "an encoded frame parses to its message");
    }
    return 0;
}
