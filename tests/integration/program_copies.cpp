#include "program_copies.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

extern char** environ;

namespace recolino::test {

namespace {

using std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::milliseconds(20);

/// This test's environment with the overrides, without display and locale settings.
std::vector<std::string> CopyEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(overrides.begin(), overrides.end(), [&](const auto& o) {
            return o.substr(0, o.find('=')) == name;
        });
        if (!replaced && name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "LANG" &&
            name.rfind("LC_", 0) != 0)
            environment.push_back(entry);
    }
    environment.insert(environment.end(), overrides.begin(), overrides.end());
    return environment;
}

std::vector<char*> CStrings(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    const auto deadline = steady_clock::now() + patience;
    while (!condition()) {
        if (steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

ProgramCopies::ProgramCopies(std::string homeFolder) {
    if (homeFolder.empty())
        homeFolder = ownHome_.emplace().Path();
    home_ = std::move(homeFolder);
    ::chmod(run_.Path().c_str(), 0700);
}

ProgramCopies::~ProgramCopies() {
    for (const pid_t pid : running_)
        ::kill(pid, SIGKILL), ::waitpid(pid, nullptr, 0);
}

pid_t ProgramCopies::Start(std::vector<std::string> arguments, const std::string& output) {
    arguments.insert(arguments.begin(), RECOLINO_PROGRAM);
    std::vector<std::string> overrides = {
        "RECOLINO_HOME=" + home_, "XDG_RUNTIME_DIR=" + run_.Path(),
        "XDG_CONFIG_HOME=" + config_.Path(), "LC_ALL=de_DE.UTF-8"};
    if (display_.empty()) {
        overrides.push_back("QT_QPA_PLATFORM=offscreen");
    } else {
        overrides.push_back("QT_QPA_PLATFORM=xcb");
        overrides.push_back("DISPLAY=" + display_);
    }
    std::vector<std::string> environment = CopyEnvironment(overrides);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    const int error = ::posix_spawn(&pid, RECOLINO_PROGRAM, &files, nullptr,
                                    CStrings(arguments).data(), CStrings(environment).data());
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(error, 0);
    running_.push_back(pid);
    return pid;
}

std::optional<int> ProgramCopies::ExitCode(pid_t pid, std::chrono::milliseconds patience) {
    int status = 0;
    if (!Eventually([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, patience))
        return std::nullopt;
    running_.erase(std::find(running_.begin(), running_.end(), pid));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ProgramCopies::Kill(pid_t pid) {
    ::kill(pid, SIGKILL);
    ExitCode(pid);
}

std::string ProgramCopies::File(const std::string& name) const {
    return home_ + "/" + name;
}

std::string ProgramCopies::Read(const std::string& name) const {
    return ReadBytes(File(name));
}

std::vector<std::string> ProgramCopies::LogTexts() const {
    std::vector<std::string> texts;
    std::string log = Read("lino.log");
    for (std::size_t end; (end = log.find("\r\n")) != std::string::npos; log.erase(0, end + 2))
        texts.push_back(log.substr(0, end).substr(log.find(": ") + 2));
    return texts;
}

int ProgramCopies::CountLinesStartingWith(const std::string& text) const {
    const std::vector<std::string> texts = LogTexts();
    return static_cast<int>(std::count_if(
        texts.begin(), texts.end(), [&](const auto& line) { return line.rfind(text, 0) == 0; }));
}

bool ProgramCopies::Logged(const std::string& text) const {
    const std::vector<std::string> texts = LogTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string ProgramCopies::LineAfter(const std::string& text) const {
    const std::vector<std::string> texts = LogTexts();
    const auto at = std::find(texts.begin(), texts.end(), text);
    return at == texts.end() || at + 1 == texts.end() ? std::string() : *(at + 1);
}

void ProgramCopies::WriteTunerlessSettings() {
    WriteBytes(File("lino.ini"),
               "[DVR_SETUP]\r\nUseTunerSoftware=0\r\nStartEarlier=3\r\nStopLater=5\r\n");
}

pid_t ProgramCopies::StartFirstCopy(std::vector<std::string> arguments) {
    WriteTunerlessSettings();
    const pid_t first = Start(std::move(arguments));
    EXPECT_TRUE(Eventually([this] { return Logged("Initialisierung abgeschlossen."); }));
    return first;
}

}  // namespace recolino::test
