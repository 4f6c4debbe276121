#include "app/signal_watcher.h"

#include <QSocketNotifier>
#include <utility>

namespace recolino {

SignalWatcher::SignalWatcher(SignalCatcher& catcher, Handler handler)
    : catcher_(catcher), handler_(std::move(handler)) {
    notifier_ = new QSocketNotifier(catcher_.ReadDescriptor(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { ReadSignals(); });
}

void SignalWatcher::ReadSignals() {
    for (const int signal : catcher_.Take()) {
        if (handler_)
            handler_(signal);
    }
}

}  // namespace recolino
