#include "platform/linux/alsa_mixer_api.h"

#include <gtest/gtest.h>

namespace recolino::platform {
namespace {

/// A machine without the card (or without a line or aux switch) fails cleanly.
TEST(AlsaMixerApi, AMissingCardGivesFailureAndNotMuted) {
    AlsaMixerApi mixer("hw:97");
    EXPECT_FALSE(mixer.SetLineMuteValue(true));
    EXPECT_FALSE(mixer.GetLineMuteValue());
}

}  // namespace
}  // namespace recolino::platform
