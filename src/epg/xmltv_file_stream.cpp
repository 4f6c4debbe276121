#include "epg/xmltv_file_stream.h"

#include <zlib.h>

#include <array>
#include <streambuf>

namespace recolino {

namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;
constexpr int kGzipWindowBits = 16 + MAX_WBITS;  ///< a gzip header, not a raw zlib stream

bool StartsWithGzipMagic(std::ifstream& file) {
    const int first = file.get();
    const int second = file.get();
    file.clear();
    file.seekg(0);
    return first == 0x1f && second == 0x8b;
}

}  // namespace

/// Unpacks the compressed file as the reader asks for more; several gzip members one after
/// another (as "cat a.gz b.gz" gives) read as one text.
class XmlTvFileStream::GzipBuffer : public std::streambuf {
  public:
    explicit GzipBuffer(std::istream& source) : source_(source) {
        if (inflateInit2(&stream_, kGzipWindowBits) != Z_OK)
            throw std::bad_alloc();
    }
    ~GzipBuffer() override { inflateEnd(&stream_); }
    GzipBuffer(const GzipBuffer&) = delete;
    GzipBuffer& operator=(const GzipBuffer&) = delete;

    const std::string& Error() const { return error_; }

  protected:
    int_type underflow() override {
        while (gptr() == egptr()) {
            if (!error_.empty() || !Unpack())
                return traits_type::eof();
        }
        return traits_type::to_int_type(*gptr());
    }

  private:
    /// Unpacks the next piece into the output; false at the end of the data or on an error.
    bool Unpack() {
        if (stream_.avail_in == 0 && !Refill())
            return FinishedCleanly();
        stream_.next_out = reinterpret_cast<Bytef*>(out_.data());
        stream_.avail_out = static_cast<uInt>(out_.size());
        const int result = inflate(&stream_, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            inflateReset(&stream_);
            memberEnded_ = true;
        } else if (result != Z_OK && result != Z_BUF_ERROR) {
            error_ = stream_.msg != nullptr ? stream_.msg : "gzip data error";
            return false;
        } else {
            memberEnded_ = false;
        }
        const std::size_t produced = out_.size() - stream_.avail_out;
        setg(out_.data(), out_.data(), out_.data() + produced);
        return true;
    }

    bool Refill() {
        source_.read(in_.data(), static_cast<std::streamsize>(in_.size()));
        const auto read = static_cast<uInt>(source_.gcount());
        stream_.next_in = reinterpret_cast<Bytef*>(in_.data());
        stream_.avail_in = read;
        return read > 0;
    }

    bool FinishedCleanly() {
        if (!memberEnded_)
            error_ = "unexpected end of compressed data";
        return false;
    }

    std::istream& source_;
    z_stream stream_{};
    std::array<char, kPieceBytes> in_{};
    std::array<char, kPieceBytes> out_{};
    bool memberEnded_ = false;
    std::string error_;
};

XmlTvFileStream::XmlTvFileStream(const std::string& file)
    : file_(file, std::ios::binary), in_(&file_) {
    if (!file_.is_open() || !StartsWithGzipMagic(file_))
        return;
    gzip_ = std::make_unique<GzipBuffer>(file_);
    unpacked_ = std::make_unique<std::istream>(gzip_.get());
    in_ = unpacked_.get();
}

XmlTvFileStream::~XmlTvFileStream() = default;

std::string XmlTvFileStream::CompressionError() const {
    return gzip_ ? gzip_->Error() : std::string();
}

}  // namespace recolino
