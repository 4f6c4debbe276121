#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace recolino::platform {

/// What a later start hands to the running copy.
enum class InstanceMessageKind : unsigned char {
    CommandLine = 1,  ///< the later start's whole command line, program path first
    DdePoke = 2,      ///< a poke text of name=value lines, as a guide program sends it
};

struct InstanceMessage {
    InstanceMessageKind kind = InstanceMessageKind::CommandLine;
    std::string text;

    bool operator==(const InstanceMessage&) const = default;
};

/// What the running copy did with a message. The numbers go over the wire: a sender of an
/// older kind takes any positive answer as handed over.
enum class InstanceOutcome : int {
    CarriedOut = 1,
    Refused = 2,  ///< taken in, but the command was refused (its text says why)
};

/// The running copy's answer to a message: the outcome and what it did, in words (may be empty).
struct InstanceAnswer {
    InstanceOutcome outcome = InstanceOutcome::CarriedOut;
    std::string text;

    bool operator==(const InstanceAnswer&) const = default;
};

/// The outcome of ClaimOrForward.
enum class InstanceRole {
    First,  ///< no copy was running; this one now receives the messages of later starts
    /// The running copy took the message in and answered (answer > 0); this process ends
    Forwarded,
    LockTimeout,  ///< the start lock stayed taken too long; nothing was sent; this process ends
    /// A copy runs but refused the message, did not answer in time or cannot be reached: the
    /// message may be lost; this process reports it and ends (never a second running copy).
    Refused,
};

/// The single-instance rule: one running copy per user and display, and never two on one
/// program folder. A later start hands its message to the running copy and ends.
///
/// The running copy receives on the UI thread only: the UI watches NotifyDescriptor() and calls
/// ProcessPending() when it becomes readable. Messages that arrive before a handler is
/// installed wait in a queue; SetHandler delivers them.
class InstanceChannel {
  public:
    /// Carries a message out; the sender gets the answer.
    using Handler = std::function<InstanceAnswer(const InstanceMessage&)>;

    virtual ~InstanceChannel() = default;

    /// Becomes the running copy, or sends message to the copy that already runs; when that
    /// answers (Forwarded) and answer is given, it receives the running copy's answer.
    /// Throws std::runtime_error when the channel cannot be set up (a fatal start error).
    virtual InstanceRole ClaimOrForward(const InstanceMessage& message,
                                        InstanceAnswer* answer = nullptr) = 0;

    /// Runs work while no copy runs and none can start meanwhile (the uninstall clean-up);
    /// false, and work does not run, when a copy runs or the start lock stays taken.
    virtual bool RunWhileAlone(const std::function<void()>& work) = 0;

    /// Installs the receiver and delivers the queued messages to it at once, oldest first.
    virtual void SetHandler(Handler handler) = 0;

    /// A descriptor that becomes readable when messages wait; -1 when there is none to watch
    /// (not the running copy, or a channel that needs no polling).
    virtual int NotifyDescriptor() const = 0;

    /// Takes the waiting messages in and delivers them to the handler (or queues them while
    /// none is installed); a sender is answered once its message was delivered. Never blocks
    /// for long.
    virtual void ProcessPending() = 0;

    /// Senders are still sending: their deadlines pass without the descriptor becoming
    /// readable, so ProcessPending needs a short beat while this holds, and only then.
    virtual bool MessagesArriving() const { return false; }
};

/// Hands queued messages to the handler, oldest first, while one is installed; the answers go
/// nowhere (the senders were answered when they sent). The handler is
/// read anew for each message and called through a copy: it may install another one while it
/// runs.
inline void DeliverQueued(std::deque<InstanceMessage>& queue,
                          const InstanceChannel::Handler& handler) {
    while (handler && !queue.empty()) {
        const InstanceMessage message = std::move(queue.front());
        queue.pop_front();
        const InstanceChannel::Handler current = handler;
        [[maybe_unused]] const InstanceAnswer answer = current(message);
    }
}

}  // namespace recolino::platform
