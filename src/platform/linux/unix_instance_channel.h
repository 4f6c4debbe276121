#pragma once

#include <sys/types.h>

#include <deque>
#include <string>

#include "platform/instance_channel.h"
#include "platform/linux/instance_socket.h"

namespace recolino::platform {

struct UnixInstanceChannelOptions {
    std::string folder;           ///< private folder of the lock and socket (PrivateRuntimeFolder)
    std::string baseName;         ///< per user and display (InstanceBaseName)
    int lockTimeoutMs = 5000;     ///< a later start gives up on the start lock after this
    int answerTimeoutMs = 10000;  ///< a later start waits this long for the running copy
    int receiveTimeoutMs = 1000;  ///< the running copy waits this long for a sender's message
    long expectedUid = -1;        ///< peers of any other uid are dropped; -1: this process's
};

/// The single-instance channel of a Linux desktop: an exclusive flock on "<base>.lock" orders
/// the starts, a Unix stream socket "<base>.sock" receives the later starts' messages. Under the
/// lock a start either reaches a listening copy and forwards, or (nothing listening, or a stale
/// socket left by a crash) binds the socket itself; the lock is released only after that, so a
/// later start never misses a copy that is just starting.
class UnixInstanceChannel : public InstanceChannel {
  public:
    explicit UnixInstanceChannel(UnixInstanceChannelOptions options);
    /// The running copy removes its socket (only its own, checked by inode) under the lock.
    ~UnixInstanceChannel() override;
    UnixInstanceChannel(const UnixInstanceChannel&) = delete;
    UnixInstanceChannel& operator=(const UnixInstanceChannel&) = delete;

    InstanceRole ClaimOrForward(const InstanceMessage& message) override;
    bool RunWhileAlone(const std::function<void()>& work) override;
    void SetHandler(Handler handler) override;
    int NotifyDescriptor() const override { return listener_.Get(); }
    void ProcessPending() override;

    std::string LockPath() const { return options_.folder + "/" + options_.baseName + ".lock"; }
    std::string SocketPath() const { return options_.folder + "/" + options_.baseName + ".sock"; }

  private:
    /// Opens the lock file when needed and takes the lock; false when the time limit passed.
    bool AcquireLock();
    UniqueFd ConnectToRunningCopy() const;
    InstanceRole Forward(int connection, const InstanceMessage& message) const;
    void Listen();
    void RemoveOwnSocket();
    void TakeMessage(int connection);
    void Deliver();

    UnixInstanceChannelOptions options_;
    UniqueFd lock_;
    UniqueFd listener_;
    dev_t socketDevice_ = 0;
    ino_t socketInode_ = 0;
    std::deque<InstanceMessage> queue_;
    Handler handler_;
};

}  // namespace recolino::platform
