#include "control/script_simulation.h"

#include "control/capture_script.h"
#include "control/key_script.h"
#include "platform/clock.h"
#include "shell/strings.h"

namespace recolino {

namespace {

/// A simulation never waits; the clock is there only because a real run needs one.
class NoWaitClock : public platform::Clock {
  public:
    double Now() const override { return 0; }
    void Wait(int) override {}
};

}  // namespace

ScriptSimulation SimulateKeyScript(const std::vector<std::string>& script, const TDvrJob* job,
                                   platform::KeyboardApi& keyboard, platform::Registry& registry) {
    NoWaitClock clock;
    ScriptSimulation result;
    const KeyScriptJob values = job != nullptr ? ScriptJobOf(*job) : KeyScriptJob{};
    RunKeyScript({keyboard, clock, registry}, script, job != nullptr ? &values : nullptr, true,
                 &result.actions, &result.errors);
    return result;
}

std::vector<std::string> WithoutTrailingBlankLines(std::vector<std::string> script) {
    while (!script.empty() && Trim(script.back()).empty()) {
        script.pop_back();
    }
    return script;
}

std::string ScriptFileNameOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/:");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace recolino
