#pragma once

#include <QObject>
#include <functional>

#include "app/signal_catcher.h"

class QSocketNotifier;

namespace recolino {

/// Turns the signals a SignalCatcher caught into calls on the UI thread, also those caught
/// before the watcher was made: they reach the handler once the event loop runs.
class SignalWatcher : public QObject {
    Q_OBJECT

  public:
    using Handler = std::function<void(int signal)>;

    /// catcher outlives the watcher.
    SignalWatcher(SignalCatcher& catcher, Handler handler);

  private:
    void ReadSignals();

    SignalCatcher& catcher_;
    Handler handler_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace recolino
