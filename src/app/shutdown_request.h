#pragma once

#include <QObject>
#include <functional>

namespace recolino {

/// Ends the running program on a request from outside (a signal, the session's end). The
/// close-down frees the recorder, so it waits until the UI thread is back in its main loop:
/// a modal dialog open meanwhile is closed first without an answer (mrNone), a wait in
/// progress runs out. Then closeDown runs and the main loop ends.
class ShutDownRequest : public QObject {
    Q_OBJECT

  public:
    explicit ShutDownRequest(std::function<void()> closeDown, QObject* parent = nullptr);

    void Request();
    bool Requested() const { return requested_; }

  private:
    void TryNow();
    void CloseModalWithoutAnswer();

    std::function<void()> closeDown_;
    bool requested_ = false;
    bool done_ = false;
};

}  // namespace recolino
