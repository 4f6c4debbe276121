#include "platform/linux/unix_instance_channel.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/linux/instance_frame.h"
#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino::platform {

namespace {

constexpr int kAnswerTaken = 1;
constexpr int kListenBacklog = 16;
constexpr auto kLockPollInterval = std::chrono::milliseconds(10);

sockaddr_un SocketAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

UniqueFd NewStreamSocket() {
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.Valid())
        throw std::runtime_error("cannot create a Unix socket: " + ErrnoText());
    return fd;
}

enum class LockResult { Locked, TimedOut, Failed };

/// Polls for the exclusive lock, since flock itself has no time limit.
LockResult LockWithin(int fd, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return LockResult::Failed;
        if (std::chrono::steady_clock::now() >= deadline)
            return LockResult::TimedOut;
        std::this_thread::sleep_for(kLockPollInterval);
    }
    return LockResult::Locked;
}

/// Releases the start lock when the claim ends, whichever way it ends.
/// Adds a descriptor to an epoll set, to wake the UI loop when it becomes readable.
bool Watch(int poller, int fd) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    return ::epoll_ctl(poller, EPOLL_CTL_ADD, fd, &event) == 0;
}

class LockRelease {
  public:
    explicit LockRelease(int lockFd) : lockFd_(lockFd) {}
    ~LockRelease() { ::flock(lockFd_, LOCK_UN); }
    LockRelease(const LockRelease&) = delete;
    LockRelease& operator=(const LockRelease&) = delete;

  private:
    int lockFd_;
};

}  // namespace

UnixInstanceChannel::UnixInstanceChannel(UnixInstanceChannelOptions options)
    : options_(std::move(options)) {
    if (options_.expectedUid < 0)
        options_.expectedUid = static_cast<long>(::getuid());
}

UnixInstanceChannel::~UnixInstanceChannel() {
    if (!listener_.Valid())
        return;
    const bool locked = LockWithin(lock_.Get(), options_.lockTimeoutMs) == LockResult::Locked;
    listener_.Reset();
    RemoveOwnSocket();
    running_.Reset();  // last: until the socket is gone no later start may take over
    if (locked)
        ::flock(lock_.Get(), LOCK_UN);
}

InstanceRole UnixInstanceChannel::ClaimOrForward(const InstanceMessage& message) {
    if (!AcquireLock())
        return InstanceRole::LockTimeout;
    LockRelease release(lock_.Get());
    const UniqueFd connection = ConnectToRunningCopy();
    if (connection.Valid())
        return Forward(connection.Get(), message);
    if (!TakeRunningLock()) {
        // A copy runs but takes no connection: never a second recorder beside it.
        LogError(TL("LogError.Instance.CopyUnreachable",
                    "Die laufende Recolino-Instanz ist nicht erreichbar"));
        return InstanceRole::Refused;
    }
    Listen();
    return InstanceRole::First;
}

bool UnixInstanceChannel::RunWhileAlone(const std::function<void()>& work) {
    if (!AcquireLock())
        return false;
    LockRelease release(lock_.Get());
    if (listener_.Valid() || ConnectToRunningCopy().Valid() || CopyRuns())
        return false;
    work();
    return true;
}

bool UnixInstanceChannel::AcquireLock() {
    if (!lock_.Valid())
        lock_.Reset(::open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!lock_.Valid())
        throw std::runtime_error("cannot open " + LockPath() + ": " + ErrnoText());
    const LockResult result = LockWithin(lock_.Get(), options_.lockTimeoutMs);
    if (result == LockResult::Failed)
        throw std::runtime_error("cannot lock " + LockPath() + ": " + ErrnoText());
    return result == LockResult::Locked;
}

namespace {

UniqueFd OpenRunningLockFile(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.Valid())
        throw std::runtime_error("cannot open " + path + ": " + ErrnoText());
    return fd;
}

}  // namespace

bool UnixInstanceChannel::TakeRunningLock() {
    UniqueFd fd = OpenRunningLockFile(RunningPath());
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    running_ = std::move(fd);
    return true;
}

bool UnixInstanceChannel::CopyRuns() const {
    const UniqueFd fd = OpenRunningLockFile(RunningPath());
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
        return true;
    ::flock(fd.Get(), LOCK_UN);
    return false;
}

UniqueFd UnixInstanceChannel::ConnectToRunningCopy() const {
    UniqueFd fd = NewStreamSocket();
    const sockaddr_un address = SocketAddress(SocketPath());
    if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return UniqueFd();
    return fd;
}

InstanceRole UnixInstanceChannel::Forward(int connection, const InstanceMessage& message) const {
    // Only a copy of this user may receive the command line.
    if (PeerUid(connection) != options_.expectedUid)
        return InstanceRole::Refused;
    const bool answered = SetSocketTimeouts(connection, options_.answerTimeoutMs) &&
                          SendAll(connection, EncodeInstanceFrame(message)) &&
                          ReceiveInstanceAnswer(connection) > 0;
    return answered ? InstanceRole::Forwarded : InstanceRole::Refused;
}

void UnixInstanceChannel::Listen() {
    const std::string path = SocketPath();
    const sockaddr_un address = SocketAddress(path);
    // Nothing answered under the lock, so a socket file left here is stale.
    ::unlink(path.c_str());
    UniqueFd fd = NewStreamSocket();
    if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(fd.Get(), kListenBacklog) != 0 ||
        ::fcntl(fd.Get(), F_SETFL, O_NONBLOCK) != 0)
        throw std::runtime_error("cannot listen on " + path + ": " + ErrnoText());
    UniqueFd poller(::epoll_create1(EPOLL_CLOEXEC));
    if (!poller.Valid() || !Watch(poller.Get(), fd.Get()))
        throw std::runtime_error("cannot watch " + path + ": " + ErrnoText());
    struct stat info {};
    ::stat(path.c_str(), &info);
    socketDevice_ = info.st_dev;
    socketInode_ = info.st_ino;
    listener_ = std::move(fd);
    poller_ = std::move(poller);
}

void UnixInstanceChannel::RemoveOwnSocket() {
    // A copy started after this one stopped listening may already have bound a new socket.
    struct stat info {};
    const std::string path = SocketPath();
    if (::lstat(path.c_str(), &info) == 0 && info.st_dev == socketDevice_ &&
        info.st_ino == socketInode_)
        ::unlink(path.c_str());
}

void UnixInstanceChannel::ProcessPending() {
    if (!listener_.Valid())
        return;
    // The set only wakes the UI loop; every connection is looked at below.
    epoll_event events[kListenBacklog];
    ::epoll_wait(poller_.Get(), events, kListenBacklog, 0);
    AcceptConnections();
    ReadConnections();
    Deliver();
}

void UnixInstanceChannel::AcceptConnections() {
    for (;;) {
        UniqueFd connection(
            ::accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!connection.Valid() && errno == EINTR)
            continue;
        if (!connection.Valid())
            return;
        const long uid = PeerUid(connection.Get());
        if (uid != options_.expectedUid) {
            LogError(FormatText(TL("LogError.Instance.ForeignUser",
                                   "Nachricht eines fremden Benutzers (uid %s) verworfen"),
                                {std::to_string(uid)}));
            continue;
        }
        if (!Watch(poller_.Get(), connection.Get()))
            continue;
        const auto deadline = Clock::now() + std::chrono::milliseconds(options_.receiveTimeoutMs);
        incoming_.push_back({std::move(connection), {}, deadline});
    }
}

void UnixInstanceChannel::ReadConnections() {
    std::erase_if(incoming_, [this](Incoming& incoming) {
        if (!ReadMore(incoming))
            return true;
        if (Clock::now() < incoming.deadline)
            return false;
        LogError(FormatText(TL("LogError.Instance.MessageTimedOut",
                               "Nachricht an die laufende Instanz kam nicht binnen %s ms an "
                               "- Verbindung geschlossen"),
                            {std::to_string(options_.receiveTimeoutMs)}));
        return true;
    });
}

bool UnixInstanceChannel::ReadMore(Incoming& incoming) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(incoming.connection.Get(), buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        if (got <= 0) {
            LogError(TL("LogError.Instance.BadMessage",
                        "Unvollständige Nachricht an die laufende Instanz verworfen"));
            return false;
        }
        incoming.bytes.append(buffer, static_cast<std::size_t>(got));
        InstanceMessage message;
        switch (ParseInstanceFrame(incoming.bytes, message)) {
            case FrameState::Incomplete:
                continue;
            case FrameState::Complete:
                ::epoll_ctl(poller_.Get(), EPOLL_CTL_DEL, incoming.connection.Get(), nullptr);
                queue_.push_back({std::move(message), std::move(incoming.connection)});
                return false;
            case FrameState::UnknownKind:
                Refuse(incoming, TL("LogError.Instance.UnknownKind",
                                    "Nachricht unbekannter Art an die laufende Instanz verworfen"));
                return false;
            case FrameState::TooLarge:
                Refuse(incoming,
                       FormatText(TL("LogError.Instance.MessageTooLarge",
                                     "Nachricht an die laufende Instanz ist größer als %s "
                                     "Bytes - verworfen"),
                                  {std::to_string(kMaxInstancePayload)}));
                return false;
        }
    }
}

void UnixInstanceChannel::Refuse(Incoming& incoming, const std::string& reason) const {
    LogError(reason);
    SendAll(incoming.connection.Get(), EncodeInstanceAnswer(0));
}

void UnixInstanceChannel::SetHandler(Handler handler) {
    handler_ = std::move(handler);
    Deliver();
}

void UnixInstanceChannel::Deliver() {
    while (handler_ && !queue_.empty()) {
        Waiting waiting = std::move(queue_.front());
        queue_.pop_front();
        // Read anew and called through a copy: the handler may install another one.
        const Handler current = handler_;
        current(waiting.message);
        // Only now: the sender is told once its message was carried out (and saved).
        SendAll(waiting.connection.Get(), EncodeInstanceAnswer(kAnswerTaken));
    }
}

}  // namespace recolino::platform
