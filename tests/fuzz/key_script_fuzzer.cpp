// Key scripts: every line splits, and a simulated run of the whole script ends with its actions
// and errors, whatever the script holds.
#include <string>
#include <vector>

#include "control/key_script.h"
#include "control/key_script_line.h"
#include "fuzz_support.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_registry.h"

using namespace recolino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    const std::vector<std::string> script = fuzz::TextLines(fuzz::Text(data, size));
    for (const std::string& line : script)
        SplitKeyScriptLine(line);

    platform::FakeKeyboard keyboard;
    platform::FakeClock clock;
    platform::FakeRegistry registry;
    const KeyScriptJob job{"2004.04.20_20-15-00.avi", 7};
    std::vector<std::string> actions;
    std::vector<std::string> errors;
    const bool clean =
        RunKeyScript({keyboard, clock, registry}, script, &job, true, &actions, &errors);
    fuzz::Check(clean == errors.empty(), "a run is clean exactly when it has no errors");
    fuzz::Check(keyboard.Events().empty(), "a simulated run sends no keys");
    return 0;
}
