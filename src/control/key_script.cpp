#include "control/key_script.h"

#include <climits>
#include <optional>

#include "control/capture_registry.h"
#include "control/key_script_line.h"
#include "control/keystrokes.h"
#include "control/utf8_characters.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/strings.h"

namespace recolino {

namespace {

constexpr const char* kCondition = "not_MultiSegmentCaptureEnabledInRegistry";
/// "then" must start at character 4 (counting from 1) or later.
constexpr std::size_t kFirstThenPosition = 3;

/// One run of a script: the skipping flag, the open-block depth and the texts collected.
class ScriptRun {
  public:
    ScriptRun(const KeyScriptServices& services, const KeyScriptJob* job, bool simulate)
        : services_(services), job_(job), simulate_(simulate) {}

    void Run(const std::string& text, int index);

    std::vector<std::string> actions;
    std::vector<std::string> errors;

  private:
    void Execute(const KeyScriptLine& line);
    void EndIf();
    void If(const KeyScriptLine& line);
    void KeyCommand(const KeyScriptLine& line);
    void Type(const KeyScriptLine& line);
    std::optional<std::string> TypedText(const std::string& parameter) const;
    bool MultisegmentCaptureEnabled() const;
    void Wait(const std::string& wait, int milliseconds);
    void Error(const std::string& text) { errors.push_back(text + std::to_string(index_)); }

    const KeyScriptServices& services_;
    const KeyScriptJob* job_;
    bool simulate_;
    bool skipping_ = false;
    int depth_ = 0;
    int index_ = 0;
};

/// The wait in milliseconds; nothing when it cannot be waited: not an integer, negative, or
/// beyond 32 bits.
std::optional<int> WaitMilliseconds(const std::string& wait) {
    if (wait.empty()) {
        return 0;
    }
    if (!IsValidWait(wait)) {
        return std::nullopt;
    }
    const long long value = StrToInt64Def(wait, -1);
    if (value < 0 || value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

/// A key parameter with a double quote must be exactly one character between two quotes.
std::optional<std::string> KeyParameter(const std::string& parameter) {
    if (parameter.find('"') == std::string::npos) {
        return parameter;
    }
    const std::vector<std::string> characters = Utf8Characters(parameter);
    if (characters.size() == 3 && characters[0] == "\"" && characters[2] == "\"") {
        return characters[1];
    }
    return std::nullopt;
}

bool HasCorrectThen(const std::string& argument) {
    const std::size_t then = argument.find("then");
    return argument.find(' ') != std::string::npos && then != std::string::npos &&
           then >= kFirstThenPosition && argument[then - 1] == ' ';
}

void ScriptRun::Run(const std::string& text, int index) {
    index_ = index;
    const std::optional<KeyScriptLine> line = SplitKeyScriptLine(text);
    if (!line) {
        return;
    }
    if (!line->error.empty()) {
        Error(line->error);
        return;
    }
    Execute(*line);
}

void ScriptRun::Execute(const KeyScriptLine& line) {
    const std::string& command = line.command;
    if (command == "endif") {
        EndIf();
    } else if (skipping_) {
        return;
    } else if (command == "if") {
        If(line);
    } else if (command == "press" || command == "hold" || command == "release") {
        KeyCommand(line);
    } else if (command == "type") {
        Type(line);
    } else {
        Error("unknown command \"" + command + "\" in line ");
    }
}

void ScriptRun::EndIf() {
    if (depth_ == 0) {
        Error("\"endif\" found but no machting \"if\" in line ");
        return;
    }
    --depth_;
    skipping_ = false;
}

/// An if line is read whole: a comma in it has no meaning of its own.
void ScriptRun::If(const KeyScriptLine& line) {
    if (!HasCorrectThen(line.argument)) {
        Error("no correct condition after \"if\" found  in line ");
        return;
    }
    const std::string condition = line.argument.substr(0, line.argument.find(' '));
    if (!EqualsIgnoreCase(condition, kCondition)) {
        Error("Condition not understood in line ");
        return;
    }
    ++depth_;
    skipping_ = MultisegmentCaptureEnabled();
}

void ScriptRun::KeyCommand(const KeyScriptLine& line) {
    const std::optional<std::string> key = KeyParameter(line.parameter);
    const bool knownKey =
        key && !key->empty() && (SingleCharacter(*key) || KeyNameToCode(services_.keyboard, *key));
    if (!knownKey) {
        Error("bad parameter 1 in line ");
        return;
    }
    const std::optional<int> wait = WaitMilliseconds(line.wait);
    if (!wait) {
        Error("bad parameter 2 in line ");
        return;
    }
    actions.push_back(KeyAction(services_.keyboard, line.command, *key, simulate_));
    Wait(line.wait, *wait);
}

void ScriptRun::Type(const KeyScriptLine& line) {
    if (line.parameter.size() < 3) {
        Error("bad parameter 1 in line ");
        return;
    }
    const std::optional<std::string> text = TypedText(line.parameter);
    if (!text) {
        return;
    }
    for (const std::string& character : Utf8Characters(*text)) {
        KeyAction(services_.keyboard, "press", character, simulate_);
    }
    actions.push_back("typed: " + *text);
    const std::optional<int> wait = WaitMilliseconds(line.wait);
    if (!wait) {
        Error("bad parameter 2 in line ");
        return;
    }
    Wait(line.wait, *wait);
}

/// A quoted text, or a variable's value; without a job a variable types its own name.
/// Nothing for any other parameter.
std::optional<std::string> ScriptRun::TypedText(const std::string& parameter) const {
    if (parameter.front() == '"' && parameter.back() == '"') {
        return parameter.substr(1, parameter.size() - 2);
    }
    if (EqualsIgnoreCase(parameter, "$capturefilename")) {
        return job_ != nullptr ? job_->captureFileName : parameter;
    }
    if (EqualsIgnoreCase(parameter, "$channel")) {
        return job_ != nullptr ? std::to_string(job_->channel) : parameter;
    }
    return std::nullopt;
}

/// The capture program's "Multisegment" value is 1. A value that is not an integer is logged
/// and counts as missing.
bool ScriptRun::MultisegmentCaptureEnabled() const {
    const auto root = platform::RegistryRoot::CurrentUser;
    platform::Registry& registry = services_.registry;
    if (!registry.ValueExists(root, kCaptureProgramKey, kMultisegmentValue)) {
        return false;
    }
    const std::optional<int> value =
        registry.ReadInteger(root, kCaptureProgramKey, kMultisegmentValue);
    if (!value) {
        LogError(std::string("Registry value ") + kCaptureProgramKey + "\\" + kMultisegmentValue +
                 " is not an integer; read as 0");
    }
    return value.value_or(0) == 1;
}

void ScriptRun::Wait(const std::string& wait, int milliseconds) {
    if (wait.empty()) {
        return;
    }
    if (!simulate_) {
        services_.clock.Wait(milliseconds);
    }
    actions.push_back("waiting for " + wait + " milliseconds");
}

}  // namespace

bool RunKeyScript(const KeyScriptServices& services, const std::vector<std::string>& script,
                  const KeyScriptJob* job, bool simulate, std::vector<std::string>* actions,
                  std::vector<std::string>* errors) {
    ScriptRun run(services, job, simulate);
    for (std::size_t index = 0; index < script.size(); ++index) {
        run.Run(script[index], static_cast<int>(index));
    }
    if (!simulate) {
        // On the clock, so that the window stays alive meanwhile.
        if (services.keyboard.HasLentKeys()) {
            services.clock.Wait(platform::KeyboardApi::kLentKeyReadMs);
        }
        services.keyboard.EndTyping();
    }
    if (actions != nullptr) {
        *actions = run.actions;
    }
    if (errors != nullptr) {
        *errors = run.errors;
    }
    return run.errors.empty();
}

}  // namespace recolino
