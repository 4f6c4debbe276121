#include "shell/singleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace recolino {
namespace {

class Recorder : public TSingleton<Recorder> {};
class XRecorder : public TSingleton<XRecorder> {};  // its name ends in the other's name

TEST(SingletonTest, OneLiveInstancePerClass) {
    auto first = std::make_unique<Recorder>();
    EXPECT_EQ(SingletonRegistry(), "Recorder;");
    try {
        Recorder second;
        ADD_FAILURE() << "a second instance was created";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Already Created");
    }
    EXPECT_EQ(SingletonRegistry(), "Recorder;");

    first.reset();
    EXPECT_EQ(SingletonRegistry(), "");
    EXPECT_NO_THROW(Recorder again);
}

TEST(SingletonTest, ClassesAreToldApartByTheirWholeName) {
    XRecorder longer;
    EXPECT_NO_THROW({
        Recorder shorter;
        EXPECT_EQ(SingletonRegistry(), "XRecorder;Recorder;");
    });
    EXPECT_EQ(SingletonRegistry(), "XRecorder;");
}

}  // namespace
}  // namespace recolino
