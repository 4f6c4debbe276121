#include "platform/linux/instance_frame.h"

#include <gtest/gtest.h>

#include <string>

namespace recolino::platform {
namespace {

using Status = DecodedInstanceFrame::Status;
using namespace std::string_literals;

TEST(InstanceFrameTest, DecodesFrameByFrameAndWaitsForMissingBytes) {
    struct Case {
        std::string bytes;
        Status status;
        std::string text;  ///< of a complete frame
        std::size_t size;
    };
    const Case cases[] = {
        {"", Status::Incomplete, "", 0},
        {"\x01\x00\x00"s, Status::Incomplete, "", 0},
        {"\x01\x00\x00\x00\x04-ad"s, Status::Incomplete, "", 0},
        {"\x01\x00\x00\x00\x02-xNEXT"s, Status::Complete, "-x", 7},
        {"\x02\x00\x00\x00\x00"s, Status::Complete, "", 5},
        {"\x03\x00\x00\x00\x00"s, Status::Invalid, "", 0},  // unknown kind
        {"\x07"s, Status::Invalid, "", 0},
        {"\x01\x00\x10\x00\x01"s, Status::Invalid, "", 0},  // longer than any command
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const DecodedInstanceFrame decoded = DecodeInstanceFrame(c.bytes);
        EXPECT_EQ(decoded.status, c.status);
        EXPECT_EQ(decoded.message.text, c.text);
        EXPECT_EQ(decoded.size, c.size);
    }
}

TEST(InstanceFrameTest, AnEncodedFrameDecodesToItsMessage) {
    const InstanceMessage message{InstanceMessageKind::DdePoke, "Beginn=200404202015\r\nDauer=90"};
    const std::string frame = EncodeInstanceFrame(message);
    const DecodedInstanceFrame decoded = DecodeInstanceFrame(frame);
    EXPECT_EQ(decoded.status, Status::Complete);
    EXPECT_EQ(decoded.message, message);
    EXPECT_EQ(decoded.size, frame.size());
}

}  // namespace
}  // namespace recolino::platform
