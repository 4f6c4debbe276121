#include "platform/linux/unix_instance_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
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

constexpr int kListenBacklog = 16;
constexpr auto kLockPollInterval = std::chrono::milliseconds(10);
/// A dropped message is logged with this much of its text.
constexpr std::size_t kLoggedMessageLength = 200;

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

/// Adds a descriptor to an epoll set, to wake the UI loop when it becomes readable.
bool Watch(int poller, int fd) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    return ::epoll_ctl(poller, EPOLL_CTL_ADD, fd, &event) == 0;
}

/// Releases the start lock when the claim ends, whichever way it ends.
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
    bool locked = false;
    try {
        locked = AcquireLock();
    } catch (const std::runtime_error& error) {
        LogError(error.what());
    }
    listener_.Reset();
    RemoveOwnSocket();
    if (folderLock_.Valid()) {
        // Emptied, it names no socket to a start that looks meanwhile.
        [[maybe_unused]] const int emptied = ::ftruncate(folderLock_.Get(), 0);
        folderLock_.Reset();
    }
    if (locked) {
        // Nothing is left behind in the runtime folder. Both files go while their locks are
        // held: the running lock is only looked at under the start lock, and a start that
        // waits on the removed start lock finds its file gone and opens the new one.
        ::unlink(RunningPath().c_str());
        ::unlink(LockPath().c_str());
    }
    running_.Reset();  // last: until the socket is gone no later start may take over
    if (locked)
        ::flock(lock_.Get(), LOCK_UN);
}

InstanceRole UnixInstanceChannel::ClaimOrForward(const InstanceMessage& message,
                                                 InstanceAnswer* answer) {
    if (!AcquireLock())
        return InstanceRole::LockTimeout;
    LockRelease release(lock_.Get());
    const UniqueFd connection = ConnectToRunningCopy();
    if (connection.Valid())
        return Forward(connection.Get(), message, answer);
    if (!TakeRunningLock()) {
        // A copy runs but takes no connection: never a second recorder beside it.
        LogError(TL("LogError.Instance.CopyUnreachable",
                    "Die laufende Recolino-Instanz ist nicht erreichbar"));
        return InstanceRole::Refused;
    }
    if (!TakeFolderLock()) {
        running_.Reset();
        return ForwardToFolderOwner(message, answer);
    }
    Listen();
    NameSocketInFolderLock();
    return InstanceRole::First;
}

bool UnixInstanceChannel::RunWhileAlone(const std::function<void()>& work) {
    if (!AcquireLock())
        return false;
    LockRelease release(lock_.Get());
    if (listener_.Valid() || ConnectToRunningCopy().Valid() || CopyRuns() || FolderLockTaken())
        return false;
    work();
    return true;
}

bool UnixInstanceChannel::AcquireLock() {
    const auto deadline = Clock::now() + std::chrono::milliseconds(options_.lockTimeoutMs);
    for (;;) {
        if (!lock_.Valid())
            lock_.Reset(
                ::open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!lock_.Valid())
            throw std::runtime_error("cannot open " + LockPath() + ": " + ErrnoText());
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        const LockResult result =
            LockWithin(lock_.Get(), std::max(0, static_cast<int>(left.count())));
        if (result == LockResult::Failed)
            throw std::runtime_error("cannot lock " + LockPath() + ": " + ErrnoText());
        if (result == LockResult::TimedOut)
            return false;
        if (LockIsOnFileInPlace())
            return true;
        // The copy that held it ended and removed the file meanwhile.
        lock_.Reset();
    }
}

bool UnixInstanceChannel::LockIsOnFileInPlace() const {
    struct stat held {};
    struct stat named {};
    return ::fstat(lock_.Get(), &held) == 0 && ::lstat(LockPath().c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

namespace {

UniqueFd OpenLockFile(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.Valid())
        throw std::runtime_error("cannot open " + path + ": " + ErrnoText());
    return fd;
}

/// Some process holds the lock on the file.
bool LockHeld(const std::string& path) {
    const UniqueFd fd = OpenLockFile(path);
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
        return true;
    ::flock(fd.Get(), LOCK_UN);
    return false;
}

UniqueFd ConnectTo(const std::string& path) {
    UniqueFd fd = NewStreamSocket();
    const sockaddr_un address = SocketAddress(path);
    if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return UniqueFd();
    return fd;
}

/// The socket a folder lock names: its first line, once the line is whole.
std::string SocketNamedIn(const std::string& lockPath) {
    const UniqueFd fd(::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    char buffer[sizeof(sockaddr_un::sun_path) + 1] = {};
    const ssize_t got = fd.Valid() ? ::pread(fd.Get(), buffer, sizeof buffer, 0) : -1;
    const std::string_view text(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
    const std::size_t end = text.find('\n');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end));
}

}  // namespace

bool UnixInstanceChannel::TakeRunningLock() {
    UniqueFd fd = OpenLockFile(RunningPath());
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    running_ = std::move(fd);
    return true;
}

bool UnixInstanceChannel::CopyRuns() const {
    return LockHeld(RunningPath());
}

bool UnixInstanceChannel::TakeFolderLock() {
    if (options_.folderLockPath.empty())
        return true;
    UniqueFd fd(
        ::open(options_.folderLockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.Valid()) {
        // A program folder that cannot even hold a lock file: the display's lock must do.
        LogError(FormatText(
            TL("LogError.Instance.FolderLockNotOpened", "Sperrdatei %s nicht geöffnet: %s"),
            {options_.folderLockPath, ErrnoText()}));
        return true;
    }
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    folderLock_ = std::move(fd);
    return true;
}

bool UnixInstanceChannel::FolderLockTaken() const {
    if (options_.folderLockPath.empty() || folderLock_.Valid())
        return false;
    const UniqueFd fd(::open(options_.folderLockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    return fd.Valid() && ::flock(fd.Get(), LOCK_SH | LOCK_NB) != 0;
}

InstanceRole UnixInstanceChannel::ForwardToFolderOwner(const InstanceMessage& message,
                                                       InstanceAnswer* answer) const {
    // The owner may be starting on its display: it names its socket right after binding it.
    const auto deadline = Clock::now() + std::chrono::milliseconds(options_.lockTimeoutMs);
    do {
        const std::string socketPath = SocketNamedIn(options_.folderLockPath);
        if (!socketPath.empty() && socketPath.size() < sizeof(sockaddr_un::sun_path)) {
            const UniqueFd connection = ConnectTo(socketPath);
            if (connection.Valid())
                return Forward(connection.Get(), message, answer);
        }
        std::this_thread::sleep_for(kLockPollInterval);
    } while (Clock::now() < deadline);
    LogError(FormatText(TL("LogError.Instance.FolderInUse",
                           "Eine andere Recolino-Instanz arbeitet mit dem Programmordner (%s) "
                           "und ist nicht erreichbar"),
                        {options_.folderLockPath}));
    return InstanceRole::Refused;
}

void UnixInstanceChannel::NameSocketInFolderLock() const {
    if (!folderLock_.Valid())
        return;
    const std::string line = SocketPath() + "\n";
    if (::ftruncate(folderLock_.Get(), 0) != 0 ||
        ::pwrite(folderLock_.Get(), line.data(), line.size(), 0) !=
            static_cast<ssize_t>(line.size()))
        LogError(FormatText(
            TL("LogError.Instance.FolderLockNotWritten", "Sperrdatei %s nicht beschrieben: %s"),
            {options_.folderLockPath, ErrnoText()}));
}

UniqueFd UnixInstanceChannel::ConnectToRunningCopy() const {
    return ConnectTo(SocketPath());
}

InstanceRole UnixInstanceChannel::Forward(int connection, const InstanceMessage& message,
                                          InstanceAnswer* answer) const {
    // Only a copy of this user may receive the command line.
    if (PeerUid(connection) != options_.expectedUid)
        return InstanceRole::Refused;
    // Past the deadline this start reports the message as lost, so the copy must not take it.
    const FrameExtension extension{BootClockMilliseconds() + options_.answerTimeoutMs};
    if (!SetSocketTimeouts(connection, options_.answerTimeoutMs) ||
        !SendAll(connection, EncodeInstanceFrame(message, extension)))
        return InstanceRole::Refused;
    std::string text;
    const int number = ReceiveInstanceAnswer(connection, &text);
    if (number <= 0)
        return InstanceRole::Refused;
    if (answer != nullptr) {
        // An older copy answers 1 whatever happened, and any positive number means taken in.
        answer->outcome = number == static_cast<int>(InstanceOutcome::Refused)
                              ? InstanceOutcome::Refused
                              : InstanceOutcome::CarriedOut;
        answer->text = std::move(text);
    }
    return InstanceRole::Forwarded;
}

void UnixInstanceChannel::Listen() {
    UniqueFd poller(::epoll_create1(EPOLL_CLOEXEC));
    if (!poller.Valid())
        throw std::runtime_error("cannot watch " + SocketPath() + ": " + ErrnoText());
    poller_ = std::move(poller);
    BindListener();
    WatchFolder();
}

void UnixInstanceChannel::WatchFolder() {
    UniqueFd watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!watch.Valid() ||
        ::inotify_add_watch(watch.Get(), options_.folder.c_str(),
                            IN_DELETE | IN_MOVED_FROM | IN_ONLYDIR) < 0 ||
        !Watch(poller_.Get(), watch.Get())) {
        // Messages still arrive; only a socket removed from outside stays unmended.
        LogError(FormatText(TL("LogError.Instance.FolderNotWatched",
                               "Ordner %s der laufenden Instanz wird nicht überwacht: %s"),
                            {options_.folder, ErrnoText()}));
        return;
    }
    folderWatch_ = std::move(watch);
}

bool UnixInstanceChannel::FolderChanged() const {
    if (!folderWatch_.Valid())
        return false;
    // Which entry went does not matter: KeepReachable looks at the socket itself.
    alignas(inotify_event) char events[4096];
    bool changed = false;
    while (::read(folderWatch_.Get(), events, sizeof events) > 0)
        changed = true;
    return changed;
}

void UnixInstanceChannel::BindListener() {
    const std::string path = SocketPath();
    const sockaddr_un address = SocketAddress(path);
    // Nothing answered under the lock (or the file went), so a socket file left here is stale.
    ::unlink(path.c_str());
    UniqueFd fd = NewStreamSocket();
    if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(fd.Get(), kListenBacklog) != 0 ||
        ::fcntl(fd.Get(), F_SETFL, O_NONBLOCK) != 0 || !Watch(poller_.Get(), fd.Get()))
        throw std::runtime_error("cannot listen on " + path + ": " + ErrnoText());
    struct stat info {};
    ::stat(path.c_str(), &info);
    socketDevice_ = info.st_dev;
    socketInode_ = info.st_ino;
    listener_ = std::move(fd);
}

bool UnixInstanceChannel::OwnSocketInPlace() const {
    struct stat info {};
    return ::lstat(SocketPath().c_str(), &info) == 0 && info.st_dev == socketDevice_ &&
           info.st_ino == socketInode_;
}

void UnixInstanceChannel::KeepReachable() {
    if (!listener_.Valid() || OwnSocketInPlace())
        return;
    // Later starts could not reach this copy and would be refused: bind the file anew. The
    // running lock keeps any other copy from binding it meanwhile.
    ::epoll_ctl(poller_.Get(), EPOLL_CTL_DEL, listener_.Get(), nullptr);
    listener_.Reset();
    try {
        BindListener();
    } catch (const std::runtime_error& error) {
        LogError(error.what());
        return;
    }
    LogError(FormatText(TL("LogError.Instance.SocketRenewed",
                           "Der Socket %s der laufenden Instanz fehlte - neu angelegt"),
                        {SocketPath()}));
}

void UnixInstanceChannel::RemoveOwnSocket() {
    // A copy started after this one stopped listening may already have bound a new socket.
    if (OwnSocketInPlace())
        ::unlink(SocketPath().c_str());
}

void UnixInstanceChannel::ProcessPending() {
    if (!listener_.Valid())
        return;
    // The set only wakes the UI loop; every connection is looked at below.
    epoll_event events[kListenBacklog];
    ::epoll_wait(poller_.Get(), events, kListenBacklog, 0);
    if (FolderChanged())
        KeepReachable();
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
    // Everything there is first: a sender's extension comes in the same write as its frame.
    constexpr std::size_t kMostBytes =
        kInstanceFrameHeaderSize + kMaxInstancePayload + 3 + kMaxFrameExtension;
    char buffer[4096];
    bool ended = false;
    while (incoming.bytes.size() < kMostBytes) {
        const ssize_t got = ::recv(incoming.connection.Get(), buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (got <= 0) {
            ended = true;
            break;
        }
        incoming.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    InstanceMessage message;
    FrameExtension extension;
    switch (ParseInstanceFrame(incoming.bytes, message, &extension)) {
        case FrameState::Incomplete:
            if (!ended)
                return true;
            LogError(TL("LogError.Instance.BadMessage",
                        "Unvollständige Nachricht an die laufende Instanz verworfen"));
            return false;
        case FrameState::Complete:
            ::epoll_ctl(poller_.Get(), EPOLL_CTL_DEL, incoming.connection.Get(), nullptr);
            queue_.push_back(
                {std::move(message), std::move(incoming.connection), extension.deadline});
            return false;
        case FrameState::UnknownKind:
            Refuse(incoming, TL("LogError.Instance.UnknownKind",
                                "Nachricht unbekannter Art an die laufende Instanz verworfen"));
            return false;
        case FrameState::TooLarge:
            Refuse(incoming, FormatText(TL("LogError.Instance.MessageTooLarge",
                                           "Nachricht an die laufende Instanz ist größer als %s "
                                           "Bytes - verworfen"),
                                        {std::to_string(kMaxInstancePayload)}));
            return false;
    }
    return false;
}

void UnixInstanceChannel::Refuse(Incoming& incoming, const std::string& reason) const {
    LogError(reason);
    SendAll(incoming.connection.Get(), EncodeInstanceAnswer(0));
}

void UnixInstanceChannel::SetHandler(Handler handler) {
    handler_ = std::move(handler);
    Deliver();
}

bool UnixInstanceChannel::SenderGaveUp(const Waiting& waiting) {
    if (waiting.deadline && BootClockMilliseconds() >= *waiting.deadline)
        return true;
    // A closed connection hangs up; a sender that only ended its writing still waits.
    pollfd watch{waiting.connection.Get(), POLLIN, 0};
    return ::poll(&watch, 1, 0) > 0 && (watch.revents & (POLLHUP | POLLERR)) != 0;
}

void UnixInstanceChannel::Deliver() {
    while (handler_ && !queue_.empty()) {
        Waiting waiting = std::move(queue_.front());
        queue_.pop_front();
        if (SenderGaveUp(waiting)) {
            // Its start reported the message as lost: carrying it out now would surprise.
            LogError(FormatText(TL("LogError.Instance.SenderGaveUp",
                                   "Nachricht an die laufende Instanz verworfen, ihr Absender "
                                   "wartet nicht mehr: %s"),
                                {waiting.message.text.substr(0, kLoggedMessageLength)}));
            continue;
        }
        // Read anew and called through a copy: the handler may install another one.
        const Handler current = handler_;
        const InstanceAnswer answer = current(waiting.message);
        // Only now: the sender is told once its message was carried out (and saved).
        SendAll(waiting.connection.Get(),
                EncodeInstanceAnswer(static_cast<int>(answer.outcome), answer.text));
    }
}

}  // namespace recolino::platform
