#include "platform/linux/instance_frame.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/linux/instance_socket.h"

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

TEST(InstanceFrameTest, TheExtensionCarriesTheDeadlineAndOlderFramesHaveNone) {
    const InstanceMessage message{InstanceMessageKind::CommandLine, "recolino -add x"};
    const std::string frame = EncodeInstanceFrame(message);
    const std::string withDeadline = EncodeInstanceFrame(message, {0x0102030405060708});
    // What an older copy reads of it: the same message.
    InstanceMessage parsed;
    ASSERT_EQ(ParseInstanceFrame(withDeadline, parsed), FrameState::Complete);
    EXPECT_EQ(parsed, message);

    struct Case {
        std::string bytes;
        FrameState state;
        std::optional<std::int64_t> deadline;
    };
    const Case cases[] = {
        {frame, FrameState::Complete, std::nullopt},  // an older sender's
        {withDeadline, FrameState::Complete, 0x0102030405060708},
        {frame + "\xfe\x00"s, FrameState::Incomplete, std::nullopt},
        {withDeadline.substr(0, withDeadline.size() - 1), FrameState::Incomplete, std::nullopt},
        {frame + "\xfe\x00\x0d\x09\x01X\x01\x08\0\0\0\0\0\0\0\x2a"s, FrameState::Complete,
         42},  // an unknown field first
        {frame + "\xfe\x04\x01"s, FrameState::TooLarge, std::nullopt},
        {frame + "garbage"s, FrameState::Complete, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        FrameExtension extension;
        EXPECT_EQ(ParseInstanceFrame(c.bytes, parsed, &extension), c.state);
        EXPECT_EQ(extension.deadline, c.deadline);
    }
}

TEST(InstanceFrameTest, AnAnswersTextIsReadByNewReadersAndSkippedByOlderOnes) {
    struct Case {
        const char* what;
        std::string bytes;
        int number;
        std::string text;
    };
    const std::string longText = std::string(kMaxAnswerText - 1, 'a') + "ö";
    const Case cases[] = {
        {"bare number", EncodeInstanceAnswer(1), 1, ""},
        {"with text", EncodeInstanceAnswer(2, "Job geplant: X"), 2, "Job geplant: X"},
        {"cut before a split character", EncodeInstanceAnswer(1, longText), 1,
         longText.substr(0, kMaxAnswerText - 1)},
        {"no answer", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool withText : {true, false}) {
            int pair[2];
            ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
            const UniqueFd reader(pair[0]);
            UniqueFd writer(pair[1]);
            ASSERT_TRUE(SendAll(writer.Get(), c.bytes));
            writer.Reset();  // the peer closes after answering
            std::string text = "left over";
            EXPECT_EQ(ReceiveInstanceAnswer(reader.Get(), withText ? &text : nullptr), c.number);
            if (withText && c.number > 0) {
                EXPECT_EQ(text, c.text);
            }
        }
    }
}

}  // namespace
}  // namespace recolino::platform
