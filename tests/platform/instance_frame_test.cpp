#include "platform/linux/instance_frame.h"

#include <gtest/gtest.h>

#include <string>

namespace recolino::platform {
namespace {

using namespace std::string_literals;

TEST(InstanceFrameTest, ParsesFrameByFrameAndWaitsForMissingBytes) {
    struct Case {
        std::string bytes;
        FrameState state;
        std::string text;  ///< of a complete frame
    };
    const Case cases[] = {
        {"", FrameState::Incomplete, ""},
        {"\x01\x00\x00"s, FrameState::Incomplete, ""},
        {"\x01\x00\x00\x00\x04-ad"s, FrameState::Incomplete, ""},
        {"\x01\x00\x00\x00\x02-xNEXT"s, FrameState::Complete, "-x"},
        {"\x02\x00\x00\x00\x00"s, FrameState::Complete, ""},
        {"\x03\x00\x00\x00\x00"s, FrameState::UnknownKind, ""},
        {"\x07"s, FrameState::UnknownKind, ""},
        {"\x01\x00\x10\x00\x01"s, FrameState::TooLarge, ""},  // longer than any command
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        InstanceMessage message;
        EXPECT_EQ(ParseInstanceFrame(c.bytes, message), c.state);
        EXPECT_EQ(message.text, c.text);
    }
}

TEST(InstanceFrameTest, AnEncodedFrameParsesToItsMessage) {
    const InstanceMessage message{InstanceMessageKind::DdePoke, "Beginn=200404202015\r\nDauer=90"};
    InstanceMessage parsed;
    EXPECT_EQ(ParseInstanceFrame(EncodeInstanceFrame(message), parsed), FrameState::Complete);
    EXPECT_EQ(parsed, message);
}

}  // namespace
}  // namespace recolino::platform
