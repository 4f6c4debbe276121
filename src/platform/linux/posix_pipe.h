#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace recolino::platform {

/// A pipe (close-on-exec) between the program and a child; both ends close with the object.
struct PosixPipe {
    int readEnd = -1;
    int writeEnd = -1;

    PosixPipe() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) == 0) {
            readEnd = fds[0];
            writeEnd = fds[1];
        }
    }
    ~PosixPipe() {
        CloseRead();
        CloseWrite();
    }
    PosixPipe(const PosixPipe&) = delete;
    PosixPipe& operator=(const PosixPipe&) = delete;

    bool IsOpen() const { return readEnd >= 0 && writeEnd >= 0; }
    void CloseRead() { CloseEnd(readEnd); }
    void CloseWrite() { CloseEnd(writeEnd); }

  private:
    static void CloseEnd(int& fd) {
        if (fd >= 0) {
            close(fd);
            fd = -1;
        }
    }
};

}  // namespace recolino::platform
