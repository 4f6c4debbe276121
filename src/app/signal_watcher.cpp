#include "app/signal_watcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <stdexcept>

namespace recolino {

namespace {

/// The pipe of the one watcher: [0] read by the event loop, [1] written by the handler.
int signalPipe[2] = {-1, -1};

void WriteSignalToPipe(int signal) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe drops the signal: enough of them are waiting to be handled.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

SignalWatcher::SignalWatcher(Handler handler, std::initializer_list<int> watched)
    : handler_(std::move(handler)) {
    OpenPipe();
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { ReadSignals(); });
    for (const int signal : watched)
        Install(signal);
}

SignalWatcher::~SignalWatcher() {
    for (const auto& [signal, action] : previous_)
        ::sigaction(signal, &action, nullptr);
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void SignalWatcher::OpenPipe() {
    if (signalPipe[0] >= 0)
        throw std::logic_error("SignalWatcher: Already Created");
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("SignalWatcher: no pipe for the signals");
}

void SignalWatcher::Install(int signal) {
    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction previous {};
    if (::sigaction(signal, &action, &previous) == 0)
        previous_.emplace_back(signal, previous);
}

void SignalWatcher::ReadSignals() {
    unsigned char byte = 0;
    while (::read(signalPipe[0], &byte, 1) == 1) {
        if (handler_)
            handler_(byte);
    }
}

}  // namespace recolino
