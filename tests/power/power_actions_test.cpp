#include "power/power_actions.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "platform/fake/fake_boot_menu.h"
#include "platform/fake/fake_power_api.h"
#include "power/power_test_environment.h"
#include "support/fake_recorder_steps.h"

namespace recolino {
namespace {

using platform::PowerRequest;

constexpr const char* kPrimary = "gnulinux-simple-1234";
constexpr const char* kSecondary = "osprober-chain-ABCD";

class PowerActionsTest : public ::testing::Test {
  protected:
    PowerActionsTest() {
        settings.WaitShutdown = 12;
        settings.WaitHibernate = 30;
        settings.PrimaryOS = kPrimary;
        settings.SecondaryOS = kSecondary;
        bootMenu.entries = {{kPrimary, "Debian GNU/Linux"}, {kSecondary, "Windows 10"}};
    }

    test::PowerTestEnvironment env;
    RecorderSettings settings;
    platform::FakePowerApi power;
    platform::FakeBootMenu bootMenu;
    test::StepCalls calls;
    test::FakeAutostartSteps autostart{calls};
    TDvrJobList jobs{nullptr, true, ""};
    TPowerActions actions{settings, power, bootMenu, autostart,
                          [this]() -> const TDvrJobList& { return jobs; }};
};

TEST_F(PowerActionsTest, TheAnswerDecidesWhetherTheActionGoesAhead) {
    struct Case {
        int kind;
        platform::ModalResult answer;
        std::vector<PowerRequest> requests;
        std::vector<std::string> bootDefaults;
        const char* lastLogLine;
    };
    const Case cases[] = {
        {kPowerHibernate,
         platform::mrOk,
         {PowerRequest::Hibernate},
         {},
         "System wird in den Ruhezustand versetzt (Hibernate)"},
        {kPowerHibernate,
         platform::mrCancel,
         {},
         {},
         "Initialisierung von Ruhezustand abgebrochen."},
        {kPowerSuspend,
         platform::mrOk,
         {PowerRequest::Suspend},
         {},
         "System wird in den Suspend-Modus versetzt."},
        {kPowerSuspend, platform::mrCancel, {}, {}, "Initialisierung von Suspend abgebrochen."},
        {kPowerReboot, platform::mrOk, {PowerRequest::Reboot}, {}, "System wird neugestartet."},
        {kPowerReboot, platform::mrCancel, {}, {}, "Neustart abgebrochen."},
        {kPowerOff,
         platform::mrOk,
         {PowerRequest::PowerOff},
         {},
         "System wird heruntergefahren (Power Off)"},
        {kPowerOff, platform::mrCancel, {}, {}, "System Shutdown abegrochen."},
        {kPowerRebootSecondary,
         platform::mrOk,
         {PowerRequest::Reboot},
         {kSecondary},
         "System wird neugestartet."},
        {kPowerRebootSecondary, platform::mrAbort, {}, {}, "Neustart abgebrochen."},
        // Closing the window after Stop answers Cancel: the reboots still go ahead.
        {kPowerRebootSecondary,
         platform::mrCancel,
         {PowerRequest::Reboot},
         {kSecondary},
         "Fehler: ModalResult<>mrOK !!! (2)"},
        {kPowerRebootPrimary,
         platform::mrCancel,
         {PowerRequest::Reboot},
         {kPrimary},
         "System wird neugestartet."},
        {kPowerRebootPrimary, platform::mrAbort, {}, {}, "Neustart abgebrochen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " answer " << c.answer);
        power.requests.clear();
        bootMenu.defaultsSet.clear();
        env.dialogs.Answer(c.answer);

        actions.PerformPowerAction(c.kind, false);

        EXPECT_EQ(power.requests, c.requests);
        EXPECT_EQ(bootMenu.defaultsSet, c.bootDefaults);
        EXPECT_EQ(env.LogTexts().back(), c.lastLogLine);
    }
}

TEST_F(PowerActionsTest, TheQuestionCountsDownFromTheKindsSetting) {
    struct Case {
        int kind;
        const char* text;
        platform::DialogButtons buttons;
        int seconds;
    };
    const Case cases[] = {
        {kPowerHibernate, "System wird in den Ruhezustand versetzt...",
         platform::mbOK | platform::mbCancel, 30},
        {kPowerSuspend, "System wird in den Suspend-Modus versetzt...",
         platform::mbOK | platform::mbCancel, 12},
        {kPowerReboot, "System wird neugestartet...", platform::mbOK | platform::mbCancel, 12},
        {kPowerOff, "System wird heruntergefahren...", platform::mbOK | platform::mbCancel, 12},
        {kPowerRebootSecondary, "Aufnahme-System wird neugestartet...",
         platform::mbOK | platform::mbAbort, 12},
        {kPowerRebootPrimary, "Primär System wird neugestartet...",
         platform::mbOK | platform::mbAbort, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        env.dialogs.ClearRequests();
        actions.PerformPowerAction(c.kind, false);

        ASSERT_EQ(env.dialogs.Requests().size(), 1u);
        const platform::MessageRequest& request = env.dialogs.Requests()[0];
        EXPECT_EQ(request.text, c.text);
        EXPECT_EQ(request.kind, platform::DialogKind::Information);
        EXPECT_EQ(request.buttons, c.buttons);
        EXPECT_EQ(request.defaultButton, platform::mbOK);
        EXPECT_EQ(request.seconds, c.seconds);
        EXPECT_TRUE(request.sound);
    }
}

TEST_F(PowerActionsTest, ConfirmedOrZeroSecondActionsGoAheadWithoutAQuestion) {
    actions.PerformPowerAction(kPowerOff, true);
    settings.WaitShutdown = 0;
    actions.PerformPowerAction(kPowerSuspend, false);

    EXPECT_TRUE(env.dialogs.Requests().empty());
    EXPECT_EQ(power.requests,
              (std::vector<PowerRequest>{PowerRequest::PowerOff, PowerRequest::Suspend}));
}

TEST_F(PowerActionsTest, RebootsRefreshTheAutostartEntryFirst) {
    for (int kind = kPowerHibernate; kind <= kPowerRebootPrimary; ++kind) {
        SCOPED_TRACE(kind);
        calls.calls.clear();
        actions.PerformPowerAction(kind, true);
        EXPECT_EQ(calls.Has("UpdateAutostartEntry"), kind >= kPowerReboot);
    }
}

TEST_F(PowerActionsTest, FailedRequestAndUnknownEntryDoNotStopTheReboot) {
    power.accepts = false;
    settings.SecondaryOS = "not-in-the-menu";

    actions.PerformPowerAction(kPowerRebootSecondary, true);

    EXPECT_TRUE(bootMenu.defaultsSet.empty());
    EXPECT_EQ(power.requests, std::vector<PowerRequest>{PowerRequest::Reboot});
}

TEST_F(PowerActionsTest, PrimarySystemRunsUnlessTheMenuKnowsOtherwise) {
    struct Case {
        const char* name;
        const char* primary;
        const char* secondary;
        const char* running;
        bool expected;
    };
    const Case cases[] = {
        {"no secondary system", kPrimary, "", kSecondary, true},
        {"no primary system", "", kSecondary, kSecondary, true},
        {"primary runs, other case", "GNULINUX-SIMPLE-1234", kSecondary, kPrimary, true},
        {"secondary runs", kPrimary, kSecondary, kSecondary, false},
        {"running system unknown", kPrimary, kSecondary, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.PrimaryOS = c.primary;
        settings.SecondaryOS = c.secondary;
        bootMenu.runningKey = c.running;
        EXPECT_EQ(actions.IsPrimaryOSRunning(), c.expected);
    }
}

}  // namespace
}  // namespace recolino
