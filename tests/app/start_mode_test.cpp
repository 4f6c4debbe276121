#include "app/start_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_instance_channel.h"
#include "shell/text_file.h"
#include "support/settings_test_environment.h"

namespace recolino {
namespace {

using platform::InstanceMessage;
using platform::InstanceMessageKind;

TEST(StartModeTest, SwitchesChooseTheMode) {
    const struct {
        const char* commandLine;
        StartMode mode;
    } cases[] = {
        {"recolino -?", StartMode::ParameterInfo},
        {"\"/opt/my apps/recolino\" /?", StartMode::ParameterInfo},
        {"recolino -minimize -? -uninstall", StartMode::ParameterInfo},
        {"recolino -UNINSTALL", StartMode::Uninstall},
        {"recolino", StartMode::Normal},
        {"recolino -add 20.04.2004;20:15;20.04.2004;21:45;ZDF;Krimi -?x", StartMode::Normal},
        {"\"/opt/-uninstall/recolino\" -minimize", StartMode::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        EXPECT_EQ(ChooseStartMode(c.commandLine), c.mode);
    }
}

TEST(StartModeTest, APokeStartHandsOnItsTextAnyOtherStartItsCommandLine) {
    const std::string poke = "Beginn=200404202015\nDauer=90\nSender=ZDF\nSendung=Tatort";
    const struct {
        std::vector<std::string> argv;
        InstanceMessage message;
    } cases[] = {
        {{"/usr/bin/recolino", "-dde-poke", poke}, {InstanceMessageKind::DdePoke, poke}},
        {{"recolino", "-DDE-Poke", "Beginn=200404202015", "Sendung=Tatort"},
         {InstanceMessageKind::DdePoke, "Beginn=200404202015 Sendung=Tatort"}},
        {{"recolino", "-dde-poke"}, {InstanceMessageKind::CommandLine, "recolino -dde-poke"}},
        {{"/opt/my apps/recolino", "-add", "20.04.2004;20:15;20.04.2004;21:45;ZDF;Tatort"},
         {InstanceMessageKind::CommandLine,
          "\"/opt/my apps/recolino\" -add 20.04.2004;20:15;20.04.2004;21:45;ZDF;Tatort"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argv.back());
        EXPECT_EQ(InstanceMessageFor(c.argv), c.message);
    }
}

class ClaimSingleInstanceTest : public ::testing::Test {
  protected:
    ClaimSingleInstanceTest() { environment_.Log().SetLogFile("lino.log"); }

    /// The program log's last line without its time stamp.
    std::string LastLogText() const {
        const auto lines = ReadTextLines(environment_.Dir().File("lino.log"));
        if (!lines || lines->empty())
            return {};
        return lines->back().substr(lines->back().find(": ") + 2);
    }

    test::SettingsTestEnvironment environment_;
    platform::FakeInstanceBus bus_;
    const InstanceMessage message_{InstanceMessageKind::CommandLine, "recolino -add x"};
};

TEST_F(ClaimSingleInstanceTest, FirstStartGoesOnSilently) {
    platform::FakeInstanceChannel first(bus_);
    EXPECT_EQ(ClaimSingleInstance(first, message_, "-add x"), ClaimOutcome::RunningCopy);
    EXPECT_EQ(bus_.running, &first);
    EXPECT_EQ(LastLogText(), "");
}

TEST_F(ClaimSingleInstanceTest, LaterStartNeverRunsBesideTheCopyAndSaysWhatHappened) {
    platform::FakeInstanceChannel running(bus_);
    ASSERT_EQ(ClaimSingleInstance(running, message_, ""), ClaimOutcome::RunningCopy);
    const struct {
        const char* name;
        bool lockBusy;
        int answer;
        const char* arguments;
        ClaimOutcome outcome;
        const char* line;
    } cases[] = {
        {"forwarded", false, 1, "-add x", ClaimOutcome::HandedOver,
         "Parameter \"-add x\" an laufende Recolino-Instanz weitergeleitet"},
        {"no arguments", false, 1, "", ClaimOutcome::HandedOver,
         "Recolino läuft bereits, neue Instanz wird beendet"},
        {"lock stays taken", true, 1, "", ClaimOutcome::HandedOver,
         "Recolino läuft bereits, neue Instanz wird beendet"},
        {"lock stays taken with a command", true, 1, "-add x", ClaimOutcome::Failed,
         "Parameter \"-add x\" konnten nicht an die laufende Recolino-Instanz übergeben werden"},
        {"answered 0", false, 0, "-add x", ClaimOutcome::Failed,
         "Parameter \"-add x\" konnten nicht an die laufende Recolino-Instanz übergeben werden"},
        {"answered 0 without arguments", false, 0, "", ClaimOutcome::Failed,
         "Recolino läuft bereits, antwortet aber nicht - neue Instanz wird beendet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bus_.lockBusy = c.lockBusy;
        bus_.answer = c.answer;
        platform::FakeInstanceChannel later(bus_);
        EXPECT_EQ(ClaimSingleInstance(later, message_, c.arguments), c.outcome);
        EXPECT_EQ(LastLogText(), c.line);
        EXPECT_EQ(bus_.running, &running);
    }
}

// A later start says on stdout what the running copy did and ends by its outcome.
TEST_F(ClaimSingleInstanceTest, LaterStartPrintsTheAnswerAndEndsByItsOutcome) {
    platform::FakeInstanceChannel running(bus_);
    ASSERT_EQ(ClaimSingleInstance(running, message_, ""), ClaimOutcome::RunningCopy);
    using platform::InstanceOutcome;
    const struct {
        const char* name;
        int answer;
        platform::InstanceAnswer reply;
        ClaimOutcome outcome;
        int exitStatus;
        std::string printed;
    } cases[] = {
        {"planned",
         1,
         {InstanceOutcome::CarriedOut, "Job geplant: Tatort"},
         ClaimOutcome::HandedOver,
         0,
         "Job geplant: Tatort\n"},
        {"refused",
         2,
         {InstanceOutcome::Refused, "Aufnahme kollidiert mit: Krimi"},
         ClaimOutcome::Declined,
         1,
         "Aufnahme kollidiert mit: Krimi\n"},
        {"an older copy's bare answer", 1, {}, ClaimOutcome::HandedOver, 0, ""},
        {"not handed over", 0, {}, ClaimOutcome::Failed, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bus_.answer = c.answer;
        bus_.reply = c.reply;
        platform::FakeInstanceChannel later(bus_);
        testing::internal::CaptureStdout();
        const ClaimOutcome outcome = ClaimSingleInstance(later, message_, "-add x");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(LaterStartExitStatus(outcome), c.exitStatus);
    }
}

}  // namespace
}  // namespace recolino
