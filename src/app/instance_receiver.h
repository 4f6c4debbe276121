#pragma once

#include <QObject>

#include "platform/instance_channel.h"

class QSocketNotifier;
class QTimer;

namespace recolino {

/// Takes the messages of later starts in on the UI thread: from its creation they are read and
/// wait; Accept lets them through to the handler, and each sender is answered once its message
/// was carried out. While idle it wakes the program only when a peer connects.
class InstanceReceiver : public QObject {
    Q_OBJECT

  public:
    /// channel: the running copy's channel; it outlives the receiver.
    explicit InstanceReceiver(platform::InstanceChannel& channel, QObject* parent = nullptr);

    /// Installs the handler; the messages waiting so far reach it at once.
    void Accept(platform::InstanceChannel::Handler handler);
    /// Takes no further message in (shut-down): later starts get no answer and go on as copies
    /// of their own. The handler is removed.
    void Stop();

  private:
    void ProcessPending();

    platform::InstanceChannel& channel_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* deadlines_ = nullptr;
};

}  // namespace recolino
