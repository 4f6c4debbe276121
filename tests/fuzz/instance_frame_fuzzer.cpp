// The instance socket's frames: any bytes decode to a frame, a wait for more, or a refusal; a
// decoded frame is exactly what the sender encodes.
#include <string>

#include "fuzz_support.h"
#include "platform/linux/instance_frame.h"

using namespace recolino;
using Status = platform::DecodedInstanceFrame::Status;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    const platform::DecodedInstanceFrame decoded = platform::DecodeInstanceFrame(bytes);
    if (decoded.status == Status::Complete) {
        fuzz::Check(decoded.size <= bytes.size(), "a frame lies within the bytes");
        fuzz::Check(platform::EncodeInstanceFrame(decoded.message) == bytes.substr(0, decoded.size),
                    "a decoded frame encodes to its bytes");
        fuzz::Check(platform::DecodeInstanceFrame(bytes.substr(0, decoded.size - 1)).status ==
                        Status::Incomplete,
                    "a frame cut short waits for more");
    }
    // The bytes as the payload of a frame of each kind: the sender's frame decodes to itself.
    for (const auto kind :
         {platform::InstanceMessageKind::CommandLine, platform::InstanceMessageKind::DdePoke}) {
        const platform::InstanceMessage message{kind, std::string(bytes)};
        const std::string frame = platform::EncodeInstanceFrame(message) + "rest";
        const platform::DecodedInstanceFrame again = platform::DecodeInstanceFrame(frame);
        fuzz::Check(again.status == Status::Complete && again.message == message &&
                        again.size == frame.size() - 4,
                    "an encoded frame decodes to its message");
    }
    return 0;
}
