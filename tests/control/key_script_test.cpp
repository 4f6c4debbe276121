#include "control/key_script.h"

#include <gtest/gtest.h>

#include <optional>

#include "control/capture_registry.h"
#include "control/default_scripts.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_registry.h"

namespace recolino {
namespace {

using platform::KeyEvent;
using platform::RegistryRoot;
using Lines = std::vector<std::string>;

class KeyScriptTest : public ::testing::Test {
  protected:
    bool Run(const Lines& script, bool simulate = false, const KeyScriptJob* job = &job_) {
        return RunKeyScript({keyboard, clock, registry}, script, job, simulate, &actions, &errors);
    }
    void SetMultisegment(int value) {
        registry.WriteInteger(RegistryRoot::CurrentUser, kCaptureProgramKey, kMultisegmentValue,
                              value);
    }

    platform::FakeKeyboard keyboard;
    platform::FakeClock clock;
    platform::FakeRegistry registry;
    Lines actions;
    Lines errors;
    static inline const KeyScriptJob job_{"2004.04.20_21-15-00.avi", 12};
};

struct LanguageCase {
    const char* name;
    Lines script;
    Lines actions;
    Lines errors;
};

TEST_F(KeyScriptTest, LanguageRulesGiveTheseActionsAndErrors) {
    const LanguageCase cases[] = {
        {"comments and blank lines only", {"; comment", "", "   ", "\t; indented"}, {}, {}},
        {"wait after comma", {"press p,4000"}, {"pressed p", "waiting for 4000 milliseconds"}, {}},
        {"blank after comma spoils the wait", {"press p, 4000"}, {}, {"bad parameter 2 in line 0"}},
        {"blank before comma spoils the key", {"press p ,4000"}, {}, {"bad parameter 1 in line 0"}},
        {"quoted comma key with wait",
         {"press \",\",200"},
         {"pressed ,", "waiting for 200 milliseconds"},
         {}},
        {"quoted key must be one character", {"press \"ab\""}, {}, {"bad parameter 1 in line 0"}},
        {"open quote", {"press \"a"}, {}, {"open quote in line 0"}},
        {"text after closing quote", {"press \"a\" x"}, {}, {"bad parameter in line 0"}},
        {"lone comma after closing quote", {"press \"a\","}, {}, {"bad parameter in line 0"}},
        {"empty key", {"press"}, {}, {"bad parameter 1 in line 0"}},
        {"key word after lower-casing", {"press PageUp"}, {"pressed PageUp"}, {}},
        {"key word with a blank is unknown", {"press page up"}, {}, {"bad parameter 1 in line 0"}},
        {"hold and release",
         {"hold shift", "release shift"},
         {"holding shift", "released shift"},
         {}},
        {"negative wait refused", {"press enter,-5"}, {}, {"bad parameter 2 in line 0"}},
        {"wait beyond 32 bits refused",
         {"press enter,99999999999"},
         {},
         {"bad parameter 2 in line 0"}},
        {"sign only is no wait", {"press enter,+"}, {}, {"bad parameter 2 in line 0"}},
        {"empty quoted text is too short", {"type \"\""}, {}, {"bad parameter 1 in line 0"}},
        {"unquoted text is ignored", {"type abc"}, {}, {}},
        {"type is done before a bad wait",
         {"type \"Ab\",x"},
         {"typed: Ab"},
         {"bad parameter 2 in line 0"}},
        {"variables with a job",
         {"type $channel,3000", "type $CaptureFileName"},
         {"typed: 12", "waiting for 3000 milliseconds", "typed: 2004.04.20_21-15-00.avi"},
         {}},
        {"endif first", {"endif"}, {}, {"\"endif\" found but no machting \"if\" in line 0"}},
        {"index counts skipped lines",
         {"; c", "", "endif"},
         {},
         {"\"endif\" found but no machting \"if\" in line 2"}},
        {"unknown command lower-cased",
         {"Frobnicate x"},
         {},
         {"unknown command \"frobnicate\" in line 0"}},
        {"unknown condition opens no block",
         {"if foo then", "press a", "endif"},
         {"pressed a"},
         {"Condition not understood in line 0",
          "\"endif\" found but no machting \"if\" in line 2"}},
        {"then too early",
         {"if x then"},
         {},
         {"no correct condition after \"if\" found  in line 0"}},
        {"then missing",
         {"if not_MultiSegmentCaptureEnabledInRegistry"},
         {},
         {"no correct condition after \"if\" found  in line 0"}},
        {"open if at the end is no error",
         {"if not_multisegmentcaptureenabledinregistry then", "press a"},
         {"pressed a"},
         {}},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool ok = Run(c.script);
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(ok, c.errors.empty());
    }
}

TEST_F(KeyScriptTest, RefusedLinesSendNoKeys) {
    Run({"press p, 4000", "press \"ab\"", "press enter,-1", "type abc"});
    EXPECT_TRUE(keyboard.Events().empty());
    EXPECT_EQ(clock.WaitedMilliseconds(), 0);
}

TEST_F(KeyScriptTest, TypeSendsEachCharacterWithTheShiftItNeeds) {
    ASSERT_TRUE(Run({"type \"aB,\",250"}));
    const std::vector<KeyEvent> expected = {
        {'A', false},  {'A', true},                            // a
        {16, false},   {'B', false}, {'B', true}, {16, true},  // B
        {0xBC, false}, {0xBC, true},                           // ,
    };
    EXPECT_EQ(keyboard.Events(), expected);
    EXPECT_EQ(actions, (Lines{"typed: aB,", "waiting for 250 milliseconds"}));
    EXPECT_EQ(clock.WaitedMilliseconds(), 250);
    // Keys lent for characters the layout lacks go back once, when the script is over.
    EXPECT_EQ(keyboard.TypingEnds(), 1);
}

TEST_F(KeyScriptTest, LentKeysAreGivenBackOnTheClockOnceClientsHadTimeToReadThem) {
    keyboard.SetLentKeys(true);
    ASSERT_TRUE(Run({"type \"a\",250"}));
    EXPECT_EQ(clock.WaitedMilliseconds(), 250 + platform::KeyboardApi::kLentKeyReadMs);
    EXPECT_EQ(keyboard.TypingEnds(), 1);
    EXPECT_FALSE(keyboard.HasLentKeys());
}

TEST_F(KeyScriptTest, WithoutAJobVariablesTypeTheirName) {
    ASSERT_TRUE(Run({"type $Channel", "type $capturefilename"}, false, nullptr));
    EXPECT_EQ(actions, (Lines{"typed: $Channel", "typed: $capturefilename"}));
}

TEST_F(KeyScriptTest, SkippingEndsAtTheFirstEndif) {
    SetMultisegment(1);
    Run({"if not_MultiSegmentCaptureEnabledInRegistry then",
         "if not_MultiSegmentCaptureEnabledInRegistry then", "press a", "endif", "press b",
         "endif"});
    EXPECT_EQ(actions, Lines{"pressed b"});
    EXPECT_EQ(errors, Lines{"\"endif\" found but no machting \"if\" in line 5"});
}

/// The default capture script's multi-segment block, by the capture program's value.
TEST_F(KeyScriptTest, DefaultCaptureScriptRunsTheMultisegmentBlockUnlessTheValueIsOne) {
    const Lines block = {"holding alt",  "pressed c",
                         "released alt", "waiting for 1500 milliseconds",
                         "pressed e",    "waiting for 1500 milliseconds"};
    struct Case {
        const char* name;
        std::optional<int> multisegment;
        bool blockRuns;
    };
    const Case cases[] = {
        {"missing", std::nullopt, true}, {"0", 0, true}, {"1", 1, false}, {"2", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registry.DeleteKey(RegistryRoot::CurrentUser, kCaptureProgramKey);
        if (c.multisegment) {
            SetMultisegment(*c.multisegment);
        }
        ASSERT_TRUE(Run(BuiltInCaptureScript()));
        Lines expected = {"holding alt", "pressed f", "released alt", "pressed p",
                          "waiting for 4000 milliseconds"};
        if (c.blockRuns) {
            expected.insert(expected.end(), block.begin(), block.end());
        }
        const Lines rest = {"pressed o",
                            "waiting for 300 milliseconds",
                            "pressed p",
                            "waiting for 300 milliseconds",
                            "pressed F2",
                            "waiting for 300 milliseconds",
                            "typed: 2004.04.20_21-15-00.avi",
                            "pressed enter",
                            "waiting for 300 milliseconds",
                            "pressed F6"};
        expected.insert(expected.end(), rest.begin(), rest.end());
        EXPECT_EQ(actions, expected);
    }
}

TEST_F(KeyScriptTest, AMultisegmentValueThatIsNoIntegerCountsAsMissing) {
    registry.WriteString(RegistryRoot::CurrentUser, kCaptureProgramKey, kMultisegmentValue, "1");
    ASSERT_TRUE(Run({"if not_MultiSegmentCaptureEnabledInRegistry then", "press c", "endif"}));
    EXPECT_EQ(actions, Lines{"pressed c"});
}

TEST_F(KeyScriptTest, SimulationSendsNothingWaitsNothingAndTellsTheSame) {
    ASSERT_TRUE(Run(BuiltInCaptureScript()));
    const Lines realActions = actions;
    const long long realWait = clock.WaitedMilliseconds();
    EXPECT_EQ(realWait, 4000 + 1500 + 1500 + 300 + 300 + 300 + 300);
    keyboard.ClearEvents();

    ASSERT_TRUE(Run(BuiltInCaptureScript(), true));
    EXPECT_EQ(actions, realActions);
    EXPECT_TRUE(keyboard.Events().empty());
    EXPECT_EQ(clock.WaitedMilliseconds(), realWait);
    EXPECT_EQ(keyboard.TypingEnds(), 1);
}

TEST_F(KeyScriptTest, ListsAreReplacedAndOnlyFilledWhenGiven) {
    actions = {"old"};
    errors = {"old"};
    Run({"press a"});
    EXPECT_EQ(actions, Lines{"pressed a"});
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(
        RunKeyScript({keyboard, clock, registry}, {"bogus"}, nullptr, true, nullptr, nullptr));
}

TEST_F(KeyScriptTest, DefaultTunerScriptTypesTheChannel) {
    ASSERT_TRUE(Run(BuiltInTunerScript()));
    EXPECT_EQ(actions, (Lines{"typed: 12", "waiting for 3000 milliseconds"}));
    const std::vector<KeyEvent> expected = {{'1', false}, {'1', true}, {'2', false}, {'2', true}};
    EXPECT_EQ(keyboard.Events(), expected);
}

}  // namespace
}  // namespace recolino
