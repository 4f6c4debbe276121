#include "app/held_messages.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/fake/fake_message_dialogs.h"
#include "platform/linux/runtime_folder.h"
#include "platform/linux/unix_instance_channel.h"
#include "shell/dvr_dialog.h"
#include "support/settings_test_environment.h"

namespace recolino {
namespace {

using platform::InstanceMessage;
using platform::InstanceRole;

const InstanceMessage kBadAdd{platform::InstanceMessageKind::CommandLine,
                              "recolino -add 31.02.2099;20:15;31.02.2099;21:45;ZDF;Tatort"};

platform::UnixInstanceChannelOptions Options(const std::string& folder) {
    platform::UnixInstanceChannelOptions options;
    options.folder = folder;
    options.baseName = platform::InstanceBaseName(":0");
    options.answerTimeoutMs = 5000;
    return options;
}

TEST(HeldMessagesTest, ALaterStartIsAnsweredBeforeItsCommandsErrorBoxAppears) {
    test::SettingsTestEnvironment environment;
    platform::UnixInstanceChannel running(Options(environment.Dir().Path()));
    ASSERT_EQ(running.ClaimOrForward(kBadAdd), InstanceRole::First);

    std::atomic<bool> answered = false;
    std::vector<bool> answeredWhenShown;
    platform::FakeMessageDialogs screen;
    screen.OnShow([&](const platform::MessageRequest&) { answeredWhenShown.push_back(answered); });
    HeldMessages held(screen);
    std::vector<platform::ModalResult> commandSaw;
    running.SetHandler([&](const InstanceMessage&) {
        held.RunHolding([&] { commandSaw.push_back(DvrError("Datum nicht lesbar", 20, true)); });
        return platform::InstanceAnswer{};
    });

    platform::UnixInstanceChannel later(Options(environment.Dir().Path()));
    InstanceRole role = InstanceRole::First;
    std::thread sender([&] {
        role = later.ClaimOrForward(kBadAdd);
        answered = true;
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!answered && std::chrono::steady_clock::now() < end) {
        pollfd watch{running.NotifyDescriptor(), POLLIN, 0};
        ::poll(&watch, 1, 50);
        running.ProcessPending();
    }
    sender.join();
    EXPECT_EQ(role, InstanceRole::Forwarded);
    EXPECT_TRUE(screen.Requests().empty()) << "shown while the sender waited";
    EXPECT_EQ(commandSaw, std::vector<platform::ModalResult>{platform::mrOk});

    held.ShowHeld();
    ASSERT_EQ(screen.Requests().size(), 1u);
    EXPECT_EQ(screen.Requests()[0].text, "Datum nicht lesbar");
    EXPECT_EQ(screen.Requests()[0].seconds, 20);
    EXPECT_EQ(answeredWhenShown, std::vector<bool>{true});
    EXPECT_FALSE(held.HasHeld());
}

TEST(HeldMessagesTest, AQuestionIsNotHeldItsAnswerMatters) {
    platform::FakeMessageDialogs screen;
    screen.Answer(platform::mrCancel);
    HeldMessages held(screen);
    platform::ModalResult answer = platform::mrNone;
    held.RunHolding([&] { answer = DvrConfirm("Neu starten?", 30); });
    EXPECT_EQ(answer, platform::mrCancel);
    EXPECT_EQ(screen.Requests().size(), 1u);
    EXPECT_FALSE(held.HasHeld());
}

}  // namespace
}  // namespace recolino
