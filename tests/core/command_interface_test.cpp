#include "core/command_interface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/channel_table.h"
#include "core/dvr_job_list.h"
#include "core/recorder_settings.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_dialogs.h"
#include "platform/instance_channel.h"
#include "shell/date_time.h"
#include "shell/dvr_dialog.h"
#include "support/fake_recorder_steps.h"
#include "support/settings_test_environment.h"

namespace recolino {
namespace {

constexpr const char* kProgram = "\"/opt/my apps/recolino\"";
constexpr const char* kTatort = "20.04.2004;20:15;20.04.2004;21:45;ZDF;Tatort";
constexpr const char* kTatortPoke =
    "Beginn=200404202015\r\nDauer=90\r\nSender=ZDF\r\nSendung=Tatort\r\n";

std::string Line(const std::string& arguments) {
    return std::string(kProgram) + " " + arguments;
}

class CommandInterfaceTest : public ::testing::Test {
  protected:
    CommandInterfaceTest() : jobs_(nullptr, true, "") {
        jobs_.DefaultFlags = "s";
        channels_.SetChannel(1, "ARD");
        channels_.SetChannel(2, "ZDF");
        settings_.StartEarlier = 3;
        settings_.StopLater = 5;
        settings_.UseTunerSoftware = false;
    }

    CommandInterface Commands(const std::string& ownArguments = "") {
        return CommandInterface({jobs_, channels_, settings_, clock_, power_,
                                 ownArguments.empty() ? kProgram : Line(ownArguments),
                                 [this] { calls_.Add("RemoveIoDriver"); },
                                 [this] { calls_.Add("JobsChanged"); },
                                 [this] { calls_.Add("Beep"); }, [this] { return headInUse_; }});
    }

    platform::MessageRequest OnlyDialog() const {
        EXPECT_EQ(dialogs_.Requests().size(), 1u);
        return dialogs_.Requests().empty() ? platform::MessageRequest{}
                                           : dialogs_.Requests().back();
    }

    void ExpectTatortJob() const {
        ASSERT_EQ(jobs_.Count(), 1);
        const TDvrJob& job = jobs_.Job(0);
        EXPECT_EQ(job.Channel, 2);
        EXPECT_NEAR(job.StartTime(), EncodeDateTime(2004, 4, 20, 20, 12), kOneSecond / 10);
        EXPECT_NEAR(job.StopTime, EncodeDateTime(2004, 4, 20, 21, 50), kOneSecond / 10);
        EXPECT_EQ(job.JobName, "Tatort");
        EXPECT_EQ(job.Flags(), "s1");
        EXPECT_EQ(calls_.CountOf("JobsChanged"), 1);
    }

    test::SettingsTestEnvironment environment_;
    platform::FakeMessageDialogs dialogs_;
    ScopedMessageDialogs attachDialogs_{dialogs_};
    platform::FakeClock clock_{EncodeDateTime(2004, 4, 19, 12, 0)};
    test::StepCalls calls_;
    test::FakePowerSteps power_{calls_};
    ChannelTable channels_;
    RecorderSettings settings_;
    TDvrJobList jobs_;
    bool headInUse_ = false;
};

enum class Route { CommandLine, OwnCommandLine, ForwardedLine, Poke, ForwardedPoke };

std::string RouteName(const ::testing::TestParamInfo<Route>& param) {
    static const char* const kNames[] = {"CommandLine", "OwnCommandLine", "ForwardedLine", "Poke",
                                         "ForwardedPoke"};
    return kNames[static_cast<int>(param.param)];
}

class CommandRouteTest : public CommandInterfaceTest,
                         public ::testing::WithParamInterface<Route> {};

TEST_P(CommandRouteTest, EveryRouteCreatesTheSameTatortJob) {
    const std::string addArguments = std::string("-add ") + kTatort;
    const bool own = GetParam() == Route::OwnCommandLine;
    CommandInterface commands = Commands(own ? addArguments : "");
    platform::InstanceAnswer answer;
    switch (GetParam()) {
        case Route::CommandLine:
            answer = commands.ProcessCommandLine(Line(addArguments));
            break;
        case Route::OwnCommandLine:
            answer = commands.ProcessCommandLine("");
            break;
        case Route::ForwardedLine:
            answer = commands.ProcessInstanceMessage(
                {platform::InstanceMessageKind::CommandLine, Line(addArguments)});
            break;
        case Route::Poke:
            answer = commands.TextDDEChange(kTatortPoke);
            break;
        case Route::ForwardedPoke:
            answer = commands.ProcessInstanceMessage(
                {platform::InstanceMessageKind::DdePoke, kTatortPoke});
            break;
    }
    EXPECT_EQ(answer.outcome, platform::InstanceOutcome::CarriedOut);
    EXPECT_EQ(answer.text, "Job geplant: Tatort, " + jobs_.Job(0).DisplayText());
    EXPECT_TRUE(dialogs_.Requests().empty());
    ExpectTatortJob();
}

INSTANTIATE_TEST_SUITE_P(AllRoutes, CommandRouteTest,
                         ::testing::Values(Route::CommandLine, Route::OwnCommandLine,
                                           Route::ForwardedLine, Route::Poke, Route::ForwardedPoke),
                         RouteName);

TEST_F(CommandInterfaceTest, SameCommandTwiceIsRefusedAsExisting) {
    CommandInterface commands = Commands();
    commands.ProcessCommandLine(Line(std::string("-add ") + kTatort));
    commands.ProcessCommandLine(Line(std::string("-ADD ") + kTatort));
    ExpectTatortJob();
    const platform::MessageRequest refusal = OnlyDialog();
    EXPECT_EQ(refusal.text, "Job wurde existiert bereits !");
    EXPECT_EQ(refusal.kind, platform::DialogKind::Error);
    EXPECT_EQ(refusal.seconds, 20);
    EXPECT_TRUE(refusal.sound);
}

TEST_F(CommandInterfaceTest, UnknownChannelDependsOnTheTunerProgram) {
    // Shares no beginning with a name in the table.
    const std::string command = Line("-add 20.04.2004;20:15;20.04.2004;21:45;Phoenix;Doku");
    Commands().ProcessCommandLine(command);
    ASSERT_EQ(jobs_.Count(), 1);
    EXPECT_EQ(jobs_.Job(0).Channel, 0);
    EXPECT_TRUE(dialogs_.Requests().empty());

    jobs_.Delete(0);
    settings_.UseTunerSoftware = true;
    Commands().ProcessCommandLine(command);
    EXPECT_EQ(jobs_.Count(), 0);
    EXPECT_EQ(OnlyDialog().text, "Sender Phoenix unbekannt - muss erst in lino definiert werden!");
    EXPECT_EQ(OnlyDialog().seconds, 15);
}

TEST_F(CommandInterfaceTest, JobIsPastOnceNowReachesItsStopWithMargin) {
    clock_.Set(EncodeDateTime(2004, 4, 20, 21, 50));
    Commands().ProcessCommandLine(Line(std::string("-add ") + kTatort));
    EXPECT_EQ(jobs_.Count(), 0);
    EXPECT_EQ(OnlyDialog().text, "Aufnahme liegt in der Vergangenheit !");
    EXPECT_EQ(OnlyDialog().seconds, 20);

    // A minute earlier the broadcast still runs and is taken.
    clock_.Set(EncodeDateTime(2004, 4, 20, 21, 49));
    Commands().ProcessCommandLine(Line(std::string("-add ") + kTatort));
    EXPECT_EQ(jobs_.Count(), 1);
}

TEST_F(CommandInterfaceTest, CollisionNamesTheJobInTheWay) {
    ASSERT_GE(jobs_.AddJob(1, "1", "Tagesschau", EncodeDateTime(2004, 4, 20, 21, 0),
                           EncodeDateTime(2004, 4, 20, 20, 0)),
              0);
    Commands().ProcessCommandLine(Line(std::string("-add ") + kTatort));
    ASSERT_EQ(jobs_.Count(), 1);
    EXPECT_EQ(OnlyDialog().text,
              "Aufnahme kollidiert mit: Tagesschau\r\n" + jobs_.Job(0).DisplayText());
    EXPECT_EQ(OnlyDialog().seconds, 20);
    EXPECT_EQ(calls_.CountOf("JobsChanged"), 0);
}

TEST_F(CommandInterfaceTest, NameWithSemicolonArrivesOnlyInPart) {
    const std::string command = "20.04.2004;20:15;20.04.2004;21:45;ZDF;Tatort;Teil 2";
    Commands().ProcessCommandLine(Line("-add " + command));
    EXPECT_EQ(OnlyDialog().text, "Error with LLength(" + command + "):7");
    EXPECT_EQ(OnlyDialog().seconds, 10);
    EXPECT_TRUE(OnlyDialog().sound);
    ASSERT_EQ(jobs_.Count(), 1);
    EXPECT_EQ(jobs_.Job(0).JobName, "Teil 2");
    EXPECT_EQ(jobs_.Job(0).Channel, 2);
}

TEST_F(CommandInterfaceTest, StopBeforeStartIsNamedAsSuch) {
    Commands().ProcessCommandLine(Line("-add 20.04.2004;21:45;20.04.2004;20:15;ZDF;Tatort"));
    EXPECT_EQ(jobs_.Count(), 0);
    EXPECT_EQ(OnlyDialog().text, "Endzeit liegt VOR Startzeit!");
    EXPECT_EQ(OnlyDialog().seconds, 20);
}

TEST_F(CommandInterfaceTest, LineBreaksInANameBecomeBlanks) {
    Commands().ProcessCommandLine(
        Line("-add 20.04.2004;20:15;20.04.2004;21:45;ZDF;Tatort\r\nTeil 2"));
    ASSERT_EQ(jobs_.Count(), 1);
    EXPECT_EQ(jobs_.Job(0).JobName, "Tatort  Teil 2");
}

TEST_F(CommandInterfaceTest, TheRunningJobCannotBeDeleted) {
    CommandInterface commands = Commands();
    commands.ProcessCommandLine(Line(std::string("-add ") + kTatort));
    headInUse_ = true;
    commands.ProcessCommandLine(Line("-del 20.04.2004;20:15"));
    EXPECT_EQ(jobs_.Count(), 1);
    EXPECT_EQ(OnlyDialog().text, "Der laufende Job kann nicht gelöscht werden.");
    headInUse_ = false;
    commands.ProcessCommandLine(Line("-del 20.04.2004;20:15"));
    EXPECT_EQ(jobs_.Count(), 0);
}

TEST_F(CommandInterfaceTest, DeleteMatchesStartsLessThanTwoMinutesApart) {
    struct Case {
        const char* time;  ///< the job starts 20:12, so the command means 3 minutes later
        bool deleted;
    };
    const Case cases[] = {
        {"20:15", true},  {"20:16", true},  {"20:14", true},
        {"20:17", false}, {"20:18", false}, {"20:13", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        CommandInterface commands = Commands();
        commands.ProcessCommandLine(Line(std::string("-add ") + kTatort));
        calls_.calls.clear();
        commands.ProcessCommandLine(Line(std::string("-del 20.04.2004;") + c.time));
        EXPECT_EQ(jobs_.Count(), c.deleted ? 0 : 1);
        EXPECT_EQ(calls_.CountOf("JobsChanged"), c.deleted ? 1 : 0);
        EXPECT_TRUE(dialogs_.Requests().empty());
        if (jobs_.Count() > 0)
            jobs_.Delete(0);
    }
}

TEST_F(CommandInterfaceTest, DeleteTakesTheFirstMatchInListOrder) {
    CommandInterface commands = Commands();
    commands.ProcessCommandLine(Line("-add 20.04.2004;20:15;20.04.2004;21:45;ZDF;Tatort"));
    commands.ProcessCommandLine(Line("-add 20.04.2004;20:16;20.04.2004;21:45;ZDF;Zweiter"));
    commands.ProcessCommandLine(Line("-del 20.04.2004;20:16"));
    ASSERT_EQ(jobs_.Count(), 1);
    EXPECT_EQ(jobs_.Job(0).JobName, "Zweiter");
}

TEST_F(CommandInterfaceTest, UnreadableDateOrTimeIsNamedAndTheCommandIgnored) {
    struct Case {
        const char* arguments;
        const char* field;
        const char* text;
    };
    const Case cases[] = {
        {"-add 31.02.2004;20:15;20.04.2004;21:45;ZDF;Tatort", "Startdatum", "31.02.2004"},
        {"-add 20.04.2004;25:15;20.04.2004;21:45;ZDF;Tatort", "Startzeit", "25:15"},
        {"-add 20.04.2004;20:15;morgen;21:45;ZDF;Tatort", "Enddatum", "morgen"},
        {"-add 20.04.2004;20:15;20.04.2004;21:61;ZDF;Tatort", "Endzeit", "21:61"},
        {"-del 20.04.;20:15", "Startdatum", "20.04."},
        {"-del 20.04.2004", "Startzeit", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        ASSERT_GE(jobs_.AddJob(1, "1", "Tagesschau", EncodeDateTime(2004, 4, 20, 20, 15),
                               EncodeDateTime(2004, 4, 20, 20, 12)),
                  0);
        dialogs_.ClearRequests();
        Commands().ProcessCommandLine(Line(c.arguments));
        EXPECT_EQ(jobs_.Count(), 1);
        EXPECT_EQ(OnlyDialog().text, std::string("Befehl ignoriert: ") + c.field + " \"" + c.text +
                                         "\" ist nicht lesbar.");
        EXPECT_EQ(OnlyDialog().seconds, 20);
        jobs_.Delete(0);
    }
}

TEST_F(CommandInterfaceTest, UnreadablePokeIsNamedAndIgnored) {
    Commands().TextDDEChange("Beginn=20040420\r\nDauer=90\r\nSender=ZDF\r\nSendung=Tatort");
    EXPECT_EQ(jobs_.Count(), 0);
    EXPECT_EQ(OnlyDialog().text, "Befehl ignoriert: Beginn \"20040420\" ist nicht lesbar.");
}

// What a later start is told: the outcome and, in words, what was done or why not.
TEST_F(CommandInterfaceTest, EachCommandAnswersWhatItDidOrWhyItWasRefused) {
    using platform::InstanceOutcome;
    struct Case {
        const char* what;
        platform::InstanceMessage message;
        InstanceOutcome outcome;
        std::string textStart;  ///< the answer's text begins with it
        int jobCount;           ///< jobs afterwards (one was there before)
    };
    const auto line = [](const std::string& arguments) {
        return platform::InstanceMessage{platform::InstanceMessageKind::CommandLine,
                                         Line(arguments)};
    };
    const Case cases[] = {
        {"planned", line(std::string("-add ") + kTatort), InstanceOutcome::CarriedOut,
         "Job geplant: Tatort, Di., 20.04.2004 20:12:00 bis Di., 20.04.2004 21:50:00", 2},
        {"poke planned",
         {platform::InstanceMessageKind::DdePoke, kTatortPoke},
         InstanceOutcome::CarriedOut,
         "Job geplant: Tatort, ",
         2},
        {"collision", line("-add 20.04.2004;18:30;20.04.2004;19:30;ZDF;Sport"),
         InstanceOutcome::Refused, "Aufnahme kollidiert mit: Krimi\r\nDi., 20.04.2004 18:00:00 bis",
         1},
        {"unknown channel", line("-add 21.04.2004;20:15;21.04.2004;21:45;Phoenix;Doku"),
         InstanceOutcome::Refused, "Sender Phoenix unbekannt", 1},
        {"past", line("-add 18.04.2004;20:15;18.04.2004;21:45;ZDF;Alt"), InstanceOutcome::Refused,
         "Aufnahme liegt in der Vergangenheit !", 1},
        {"stop before start", line("-add 21.04.2004;21:45;21.04.2004;20:15;ZDF;Tatort"),
         InstanceOutcome::Refused, "Endzeit liegt VOR Startzeit!", 1},
        {"exists", line("-add 20.04.2004;18:03;20.04.2004;18:55;ARD;Krimi"),
         InstanceOutcome::Refused, "Job wurde existiert bereits !", 1},
        {"unreadable", line("-add 31.02.2004;20:15;21.04.2004;21:45;ZDF;Tatort"),
         InstanceOutcome::Refused, "Befehl ignoriert: Startdatum", 1},
        {"deleted", line("-del 20.04.2004;18:03"), InstanceOutcome::CarriedOut,
         "Job gelöscht: Krimi, Di., 20.04.2004 18:00:00 bis", 0},
        {"nothing to delete", line("-del 20.04.2004;22:00"), InstanceOutcome::Refused,
         "Kein Job beginnt zu dieser Zeit.", 1},
        {"switch", line("-minimize"), InstanceOutcome::CarriedOut, "", 1},
    };
    settings_.UseTunerSoftware = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (jobs_.Count() > 0)
            jobs_.Delete(0);
        ASSERT_GE(jobs_.AddJob(1, "1", "Krimi", EncodeDateTime(2004, 4, 20, 19, 0),
                               EncodeDateTime(2004, 4, 20, 18, 0)),
                  0);
        const platform::InstanceAnswer answer = Commands().ProcessInstanceMessage(c.message);
        EXPECT_EQ(answer.outcome, c.outcome);
        EXPECT_EQ(answer.text.substr(0, c.textStart.size()), c.textStart) << answer.text;
        EXPECT_EQ(answer.text.empty(), c.textStart.empty()) << answer.text;
        EXPECT_EQ(jobs_.Count(), c.jobCount);
    }
}

TEST_F(CommandInterfaceTest, SwitchesComeFromTheOwnCommandLineOnly) {
    struct Case {
        const char* own;
        const char* given;  ///< "" runs the own command line
        std::vector<std::string> calls;
        bool minimized;
    };
    const Case cases[] = {
        {"-restart", "", {"PerformPowerAction 5"}, false},
        {"-restart_SecOS -minimize", "", {"PerformPowerAction 4"}, false},
        {"-Reactivation -REMOVEIODRIVER -minimize", "", {"Beep", "RemoveIoDriver"}, true},
        {"-minimize", "/usr/bin/recolino -restart -reactivation", {}, true},
        {"", "/usr/bin/recolino -minimize", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " | " + c.given);
        calls_.calls.clear();
        CommandInterface commands = Commands(c.own);
        EXPECT_EQ(commands.ProcessCommandLine(c.given), platform::InstanceAnswer{});
        EXPECT_EQ(calls_.calls, c.calls);
        EXPECT_EQ(commands.StartMinimized(), c.minimized);
    }
    EXPECT_TRUE(dialogs_.Requests().empty());
}

}  // namespace
}  // namespace recolino
