#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace recolino::platform {

/// Owns one file descriptor and closes it on destruction.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release();
    void Reset(int fd = -1);

  private:
    int fd_ = -1;
};

/// Blocking socket I/O bounded by the socket's send/receive time-outs; EINTR is retried.
/// Sending never raises SIGPIPE.
bool SendAll(int fd, std::string_view bytes);
/// Reads exactly count bytes; false on end of stream, error or time-out.
bool ReceiveExact(int fd, std::size_t count, std::string& bytes);
/// Sets both send and receive time-outs of a socket.
bool SetSocketTimeouts(int fd, int milliseconds);
/// The uid of the process at the other end of a connected Unix socket, or -1.
long PeerUid(int fd);

/// The current errno as "text (number)" for error messages.
std::string ErrnoText();

}  // namespace recolino::platform
