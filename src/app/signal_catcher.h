#pragma once

#include <csignal>
#include <initializer_list>
#include <utility>
#include <vector>

namespace recolino {

/// Catches the signals that end the program (SIGTERM, SIGINT, SIGHUP) from the moment it is
/// made: the handler only writes the signal number into a pipe, where it waits until the event
/// loop reads it (SignalWatcher). Made first thing at start, so that a signal during the start
/// is kept and ends the program through its close-down instead of killing it. At most one
/// exists at a time; it restores the previous handlers when it goes.
class SignalCatcher {
  public:
    explicit SignalCatcher(std::initializer_list<int> caught = {SIGTERM, SIGINT, SIGHUP});
    ~SignalCatcher();
    SignalCatcher(const SignalCatcher&) = delete;
    SignalCatcher& operator=(const SignalCatcher&) = delete;

    /// Readable while caught signals wait.
    int ReadDescriptor() const;
    /// The signals caught and not yet taken, oldest first.
    std::vector<int> Take();

  private:
    void Install(int signal);

    std::vector<std::pair<int, struct sigaction>> previous_;
};

}  // namespace recolino
