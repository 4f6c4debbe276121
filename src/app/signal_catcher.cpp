#include "app/signal_catcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace recolino {

namespace {

/// The pipe of the one catcher: [0] read by the event loop, [1] written by the handler.
int signalPipe[2] = {-1, -1};

void WriteSignalToPipe(int signal) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe drops the signal: enough of them are waiting to be handled.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

SignalCatcher::SignalCatcher(std::initializer_list<int> caught) {
    if (signalPipe[0] >= 0)
        throw std::logic_error("SignalCatcher: Already Created");
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("SignalCatcher: no pipe for the signals");
    for (const int signal : caught)
        Install(signal);
}

SignalCatcher::~SignalCatcher() {
    for (const auto& [signal, action] : previous_)
        ::sigaction(signal, &action, nullptr);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

int SignalCatcher::ReadDescriptor() const {
    return signalPipe[0];
}

std::vector<int> SignalCatcher::Take() {
    std::vector<int> signals;
    unsigned char byte = 0;
    while (::read(signalPipe[0], &byte, 1) == 1)
        signals.push_back(byte);
    return signals;
}

void SignalCatcher::Install(int signal) {
    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction previous {};
    if (::sigaction(signal, &action, &previous) == 0)
        previous_.emplace_back(signal, previous);
}

}  // namespace recolino
