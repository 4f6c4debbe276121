#pragma once

#include <fstream>
#include <istream>
#include <memory>
#include <string>

namespace recolino {

/// An XMLTV file as it is delivered: plain, or gzip-compressed (told by its first bytes, not
/// its name), unpacked piece by piece as it is read.
class XmlTvFileStream {
  public:
    explicit XmlTvFileStream(const std::string& file);
    ~XmlTvFileStream();
    XmlTvFileStream(const XmlTvFileStream&) = delete;
    XmlTvFileStream& operator=(const XmlTvFileStream&) = delete;

    bool IsOpen() const { return file_.is_open(); }
    std::istream& In() { return *in_; }
    /// Why unpacking stopped before the compressed data's end; empty when it did not.
    std::string CompressionError() const;

  private:
    class GzipBuffer;

    std::ifstream file_;
    std::unique_ptr<GzipBuffer> gzip_;
    std::unique_ptr<std::istream> unpacked_;
    std::istream* in_;
};

}  // namespace recolino
