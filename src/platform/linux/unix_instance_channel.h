#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/instance_channel.h"
#include "platform/linux/instance_socket.h"

namespace recolino::platform {

struct UnixInstanceChannelOptions {
    std::string folder;        ///< private folder of the lock and socket (PrivateRuntimeFolder)
    std::string baseName;      ///< per user and display (InstanceBaseName)
    int lockTimeoutMs = 5000;  ///< a later start gives up on the start lock after this
    /// A later start waits this long for the running copy to carry its message out; longer
    /// than the self-closing error boxes a command may show (20 s).
    int answerTimeoutMs = 60000;
    int receiveTimeoutMs = 1000;  ///< a sender's whole message must arrive within this
    long expectedUid = -1;        ///< peers of any other uid are dropped; -1: this process's
    /// The program folder's lock, held by the running copy whatever its display, with the
    /// path of its socket inside; empty: none.
    std::string folderLockPath;
};

/// The single-instance channel of a Linux desktop: an exclusive flock on "<base>.lock" orders
/// the starts, a Unix stream socket "<base>.sock" receives the later starts' messages, and the
/// running copy holds a flock on "<base>.running" for its whole life. Under the start lock a
/// start either reaches a listening copy and forwards, or (nothing listening, or a stale
/// socket left by a crash) binds the socket itself; the lock is released only after that, so a
/// later start never misses a copy that is just starting. A copy that runs but cannot be
/// reached (its socket gone, its backlog full) is never replaced: the later start is refused.
///
/// No two copies run on one program folder either: the running copy also holds the folder's
/// lock, which names its socket, and a start on another display that finds it taken forwards
/// to that socket.
///
/// The running copy never blocks on a sender: connections are read without blocking as bytes
/// arrive, each within its own deadline, and a sender is answered only after the handler has
/// carried its message out. A message whose sender has given up meanwhile (its deadline
/// passed, its connection closed) is dropped and logged, never carried out.
class UnixInstanceChannel : public InstanceChannel {
  public:
    explicit UnixInstanceChannel(UnixInstanceChannelOptions options);
    /// The running copy removes its socket (only its own, checked by inode) under the lock.
    ~UnixInstanceChannel() override;
    UnixInstanceChannel(const UnixInstanceChannel&) = delete;
    UnixInstanceChannel& operator=(const UnixInstanceChannel&) = delete;

    InstanceRole ClaimOrForward(const InstanceMessage& message,
                                InstanceAnswer* answer = nullptr) override;
    bool RunWhileAlone(const std::function<void()>& work) override;
    void SetHandler(Handler handler) override;
    /// An epoll set of the listener, the connections being read and a watch on the folder.
    int NotifyDescriptor() const override { return poller_.Get(); }
    /// Also mends the socket when the folder watch saw an entry go (KeepReachable).
    void ProcessPending() override;
    bool MessagesArriving() const override { return !incoming_.empty(); }
    /// Makes the socket again when it was removed from outside (logged).
    void KeepReachable();

    std::string LockPath() const { return options_.folder + "/" + options_.baseName + ".lock"; }
    std::string SocketPath() const { return options_.folder + "/" + options_.baseName + ".sock"; }
    std::string RunningPath() const {
        return options_.folder + "/" + options_.baseName + ".running";
    }

  private:
    using Clock = std::chrono::steady_clock;
    /// A connection whose message is still arriving.
    struct Incoming {
        UniqueFd connection;
        std::string bytes;
        Clock::time_point deadline;
    };
    /// A message taken in; its sender waits for the answer.
    struct Waiting {
        InstanceMessage message;
        UniqueFd connection;
        std::optional<std::int64_t> deadline;  ///< the sender's, when it said one
    };

    /// Opens the lock file when needed and takes the lock; false when the time limit passed.
    bool AcquireLock();
    /// The lock taken is on the file that now stands at the lock path (not one removed since).
    bool LockIsOnFileInPlace() const;
    UniqueFd ConnectToRunningCopy() const;
    InstanceRole Forward(int connection, const InstanceMessage& message,
                         InstanceAnswer* answer) const;
    /// Takes the program folder's lock; false when another copy holds it.
    bool TakeFolderLock();
    bool FolderLockTaken() const;
    /// Forwards to the copy named in the program folder's lock (a start on another display).
    InstanceRole ForwardToFolderOwner(const InstanceMessage& message, InstanceAnswer* answer) const;
    void NameSocketInFolderLock() const;
    /// Takes the lock only a running copy holds; false when another copy holds it.
    bool TakeRunningLock();
    /// A copy holds the running lock (this one or another).
    bool CopyRuns() const;
    void Listen();
    /// Watches the folder for removed entries, so a socket removed from outside wakes the
    /// running copy instead of being looked for on a beat.
    void WatchFolder();
    /// Reads the folder watch's events; true when there were any.
    bool FolderChanged() const;
    /// Binds the socket file anew and watches the new listener.
    void BindListener();
    bool OwnSocketInPlace() const;
    void RemoveOwnSocket();
    void AcceptConnections();
    /// Reads what arrived; false when the connection is done with (taken in or dropped).
    bool ReadMore(Incoming& incoming);
    /// Drops a connection whose message is refused: logged, answered 0.
    void Refuse(Incoming& incoming, const std::string& reason) const;
    void ReadConnections();
    void Deliver();
    /// The sender's deadline passed or it closed its connection.
    static bool SenderGaveUp(const Waiting& waiting);

    UnixInstanceChannelOptions options_;
    UniqueFd lock_;
    UniqueFd running_;
    UniqueFd folderLock_;
    UniqueFd listener_;
    UniqueFd poller_;
    UniqueFd folderWatch_;
    dev_t socketDevice_ = 0;
    ino_t socketInode_ = 0;
    std::vector<Incoming> incoming_;
    std::deque<Waiting> queue_;
    Handler handler_;
};

}  // namespace recolino::platform
