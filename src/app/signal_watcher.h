#pragma once

#include <QObject>
#include <csignal>
#include <functional>
#include <initializer_list>
#include <vector>

class QSocketNotifier;

namespace recolino {

/// Turns the process's signals (SIGTERM, SIGINT, SIGHUP) into calls on the UI thread: the handler
/// only writes the signal number into a pipe, and the event loop reads it, so nothing but a write
/// runs inside the signal handler. At most one watcher exists at a time; it restores the
/// previous handlers when it goes.
class SignalWatcher : public QObject {
    Q_OBJECT

  public:
    using Handler = std::function<void(int signal)>;

    explicit SignalWatcher(Handler handler,
                           std::initializer_list<int> watched = {SIGTERM, SIGINT, SIGHUP});
    ~SignalWatcher() override;
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

    /// Replaces what a signal does from now on.
    void SetHandler(Handler handler) { handler_ = std::move(handler); }

  private:
    void OpenPipe();
    void Install(int signal);
    void ReadSignals();

    Handler handler_;
    std::vector<std::pair<int, struct sigaction>> previous_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace recolino
