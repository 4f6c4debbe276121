#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "epg/guide_text_limits.h"

namespace recolino {

/// One broadcast of an XMLTV file, its times as Unix seconds.
struct XmlTvProgramme {
    std::string channel;  ///< the channel's first display name (its id when it has none)
    std::string channelId;
    std::int64_t start = 0;
    std::optional<std::int64_t> stop;
    std::string title;
    std::string description;  ///< line breaks as "<br>"
};

/// Broadcasts left out, per reason.
struct XmlTvSkips {
    int noStart = 0;   ///< a missing or unreadable start
    int noTitle = 0;   ///< an empty title
    int farAhead = 0;  ///< a start more than a year ahead
    int Total() const { return noStart + noTitle + farAhead; }
};

/// The reasons with their counts for the log, "2 ohne gültige Startzeit, 1 ohne Titel".
std::string DescribeSkips(const XmlTvSkips& skips);

/// Where and why a read stopped early.
struct XmlTvError {
    long line = 0;
    long column = 0;
    std::string reason;
};

/// Reads an XMLTV file piece by piece (expat), never the whole file at once, and hands each
/// broadcast to the sink. Titles and descriptions are taken in the given language (a code such
/// as "de") when one is, else the first. Nothing outside the file is ever loaded, and a file
/// that declares entities is refused before any of them is expanded: XMLTV files need none.
class XmlTvReader {
  public:
    using Sink = std::function<void(XmlTvProgramme&&)>;

    /// Longest kept texts; longer ones are cut (descriptions in bytes, the others in
    /// characters, as the guide table stores them).
    static constexpr std::size_t kMaxDescriptionBytes = recolino::kMaxDescriptionBytes;
    static constexpr std::size_t kMaxTitleChars = recolino::kMaxTitleChars;
    static constexpr std::size_t kMaxChannelChars = recolino::kMaxChannelChars;
    /// Deeper nesting than any guide file has ends the read; so does a tag (or comment) longer
    /// than kMaxMarkupBytes, which the parser would otherwise gather whole, again and again.
    static constexpr int kMaxDepth = 64;
    /// More channels than any guide has end the read too: each costs memory until the end.
    static constexpr std::size_t kMaxChannels = 10000;
    static constexpr std::size_t kMaxChannelIdBytes = 256;  ///< longer ids are cut
    static constexpr std::size_t kMaxMarkupBytes = 1024 * 1024;

    /// Bytes handed to the parser at a time.
    static constexpr std::size_t kPieceBytes = 64 * 1024;

    XmlTvReader(std::string language, Sink sink, std::size_t pieceBytes = kPieceBytes);
    ~XmlTvReader();
    XmlTvReader(const XmlTvReader&) = delete;
    XmlTvReader& operator=(const XmlTvReader&) = delete;

    /// Reads to the end; false at the first error (Error()) or when cancelled() says so, which
    /// is asked between pieces. Broadcasts handed over before stay handed over.
    bool Read(std::istream& in, const std::function<bool()>& cancelled);
    const std::optional<XmlTvError>& Error() const;
    /// Broadcasts left out for a missing or unreadable start or an empty title.
    int Skipped() const;
    const XmlTvSkips& Skips() const;

  private:
    class Parse;
    std::unique_ptr<Parse> parse_;
};

}  // namespace recolino
