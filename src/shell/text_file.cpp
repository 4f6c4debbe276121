#include "shell/text_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace recolino {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

/// Windows-1252 characters 0x80..0x9F; the five undefined ones map to the same C1 control.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

/// Length of the well-formed UTF-8 sequence at pos (no overlong forms, no surrogates, at most
/// U+10FFFF), or 0.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // allowed range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (pos + length > bytes.size() || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

bool IsAscii(std::string_view bytes) {
    unsigned char seen = 0;  // no early exit: the compiler checks many bytes at once
    for (const char c : bytes) {
        seen |= static_cast<unsigned char>(c);
    }
    return seen < 0x80;
}

bool IsValidUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) {
        return true;  // most lines
    }
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, pos);
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

std::string FromWindows1252(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(text, byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte);
    }
    return text;
}

std::size_t LineBreakAt(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n') {
        ++pos;
    }
    return pos;
}

/// The line itself when it is UTF-8; otherwise its Windows-1252 reading, made in buffer.
std::string_view DecodedLine(std::string_view line, std::string& buffer) {
    if (IsValidUtf8(line)) {
        return line;
    }
    buffer = FromWindows1252(line);
    return buffer;
}

/// Reads to the end of the file; the size is only a hint (files below /proc and /sys tell 0).
std::optional<std::string> ReadAll(int fd, std::size_t sizeHint) {
    constexpr std::size_t kMinimumRead = 4096;
    std::string bytes(std::max(sizeHint + 1, kMinimumRead), '\0');
    std::size_t used = 0;
    while (true) {
        if (used == bytes.size()) {
            bytes.resize(2 * bytes.size());
        }
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return bytes;
}

}  // namespace

std::optional<std::string> ReadBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode)) {
        bytes = ReadAll(fd, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
    }
    ::close(fd);
    return bytes;
}

namespace {

std::string JoinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) {
        size += line.size() + kTextLineEnd.size();
    }
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text.append(line).append(kTextLineEnd);
    }
    return text;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr std::string_view kTemporaryMark = ".tmp";

/// This process's id, asked of the kernel once rather than at every save; a forked child
/// asks again.
pid_t OwnProcessId() {
    static pid_t id = [] {
        ::pthread_atfork(nullptr, nullptr, [] { id = ::getpid(); });
        return ::getpid();
    }();
    return id;
}

/// A name beside the target that no other writer of this process uses at the same time:
/// "<file>.tmp<pid>_<n>".
std::string TemporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    constexpr std::size_t kNumberRoom = 16;  // either number has at most 10 digits
    char suffix[2 * kNumberRoom];
    char* end = std::to_chars(suffix, suffix + kNumberRoom, OwnProcessId()).ptr;
    *end++ = '_';
    end = std::to_chars(end, suffix + sizeof suffix, counter++).ptr;
    std::string name;
    name.reserve(path.size() + kTemporaryMark.size() + static_cast<std::size_t>(end - suffix));
    name.append(path).append(kTemporaryMark).append(suffix, end);
    return name;
}

/// The writer's process id of a temporary name made for fileName, or 0 when it is none.
pid_t TemporaryWriter(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName) || !name.substr(fileName.size()).starts_with(kTemporaryMark)) {
        return 0;
    }
    const std::string_view rest = name.substr(fileName.size() + kTemporaryMark.size());
    const std::size_t underscore = rest.find('_');
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.size() < 10 &&
               text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (underscore == std::string_view::npos || !digits(rest.substr(0, underscore)) ||
        !digits(rest.substr(underscore + 1))) {
        return 0;
    }
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, underscore))));
}

/// No process of that id runs any more, so nobody finishes its file.
bool WriterIsGone(pid_t writer) {
    return writer != OwnProcessId() && ::kill(writer, 0) != 0 && errno == ESRCH;
}

/// Permission bits for a new file: at most owner read-write and read for the rest, narrowed
/// further by the user's umask when the file is opened.
constexpr mode_t kNewFileMode = 0644;

/// A replacement keeps the bits of the file it replaces; nothing when there is none yet.
std::optional<mode_t> ExistingMode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return info.st_mode & 07777;
}

bool WriteNewFile(const std::string& path, std::string_view bytes, std::optional<mode_t> keep,
                  FileSync sync) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd < 0) {
        return false;
    }
    const bool written = WriteAll(fd, bytes) && (!keep || ::fchmod(fd, *keep) == 0) &&
                         (sync == FileSync::Later || ::fsync(fd) == 0);
    return ::close(fd) == 0 && written;
}

/// Makes the rename itself survive a power cut.
void SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::string DecodeText(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
    }
    // Line by line: one line added by a Windows-1252 sender must not turn the UTF-8 umlauts
    // of every other line into two characters each.
    std::string text;
    text.reserve(bytes.size());
    std::string buffer;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = LineBreakAt(bytes, start);
        text += DecodedLine(bytes.substr(start, end - start), buffer);
        start = std::min(bytes.find_first_not_of("\r\n", end), bytes.size());
        text.append(bytes.substr(end, start - end));
    }
    return text;
}

TextLineReader::TextLineReader(const std::string& path) : bytes_(ReadBytes(path)) {
    if (bytes_ && std::string_view(*bytes_).starts_with(kUtf8Bom)) {
        pos_ = kUtf8Bom.size();
    }
}

std::optional<std::string_view> TextLineReader::Next() {
    if (!bytes_ || pos_ >= bytes_->size()) {
        return std::nullopt;
    }
    const std::string_view text(*bytes_);
    const std::size_t end = LineBreakAt(text, pos_);
    const std::string_view line = text.substr(pos_, end - pos_);
    const bool crLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
    pos_ = end + (crLf ? 2 : 1);
    return DecodedLine(line, decoded_);
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
    TextLineReader reader(path);
    if (!reader.Ok()) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    while (const std::optional<std::string_view> line = reader.Next()) {
        lines.emplace_back(*line);
    }
    return lines;
}

std::optional<std::string> ReadFirstLine(const std::string& path) {
    TextLineReader reader(path);
    const std::optional<std::string_view> line = reader.Next();
    return line ? std::optional<std::string>(*line) : std::nullopt;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, FileSync sync) {
    return WriteTextFile(path, JoinLines(lines), sync);
}

bool WriteTextFile(const std::string& path, std::string_view text, FileSync sync) {
    const std::string temporary = TemporaryNameFor(path);
    const std::optional<mode_t> existing = ExistingMode(path);
    if (!WriteNewFile(temporary, text, existing, sync) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    // Replacing a file: until the folder reaches the disk, a power cut leaves the old file,
    // which is whole. Only a new file could vanish, so only then is the folder synced.
    if (!existing && sync == FileSync::Now) {
        SyncFolderOf(path);
    }
    return true;
}

bool AppendTextLine(const std::string& path, std::string_view line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kNewFileMode);
    if (fd < 0) {
        return false;
    }
    const bool written = WriteAll(fd, std::string(line).append(kTextLineEnd));
    return ::close(fd) == 0 && written;
}

void RemoveStaleTemporaryFiles(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string fileName = target.filename().string();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(target.parent_path(), error)) {
        const pid_t writer = TemporaryWriter(entry.path().filename().string(), fileName);
        if (writer > 0 && WriterIsGone(writer)) {
            fs::remove(entry.path(), error);
        }
    }
}

}  // namespace recolino
