// XMLTV files: any file is read to its end or stopped with a reason, and where the pieces it is
// read in end does not change what it gives. Every broadcast handed over has a title, and its
// texts keep to the guide table's lengths on one line.
#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "epg/xmltv_reader.h"
#include "fuzz_support.h"

using namespace recolino;

namespace {

using Programme =
    std::tuple<std::string, std::int64_t, std::optional<std::int64_t>, std::string, std::string>;

struct Reading {
    bool complete = false;
    bool failed = false;
    int skipped = 0;
    std::vector<Programme> programmes;

    bool operator==(const Reading&) const = default;
};

std::size_t Utf8Chars(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool OnOneLine(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

void CheckProgramme(const XmlTvProgramme& programme) {
    fuzz::Check(!programme.title.empty(), "a broadcast has a title");
    fuzz::Check(Utf8Chars(programme.title) <= XmlTvReader::kMaxTitleChars &&
                    Utf8Chars(programme.channel) <= XmlTvReader::kMaxChannelChars,
                "title and channel keep to their lengths");
    fuzz::Check(OnOneLine(programme.title) && OnOneLine(programme.channel) &&
                    OnOneLine(programme.description),
                "texts are one line each");
}

Reading Read(std::string_view xml, std::size_t pieceBytes) {
    Reading reading;
    XmlTvReader reader(
        "de",
        [&reading](XmlTvProgramme&& programme) {
            CheckProgramme(programme);
            reading.programmes.emplace_back(programme.channel, programme.start, programme.stop,
                                            programme.title, programme.description);
        },
        pieceBytes);
    std::istringstream in{std::string(xml)};
    reading.complete = reader.Read(in, [] { return false; });
    reading.failed = reader.Error().has_value();
    reading.skipped = reader.Skipped();
    fuzz::Check(reading.complete != reading.failed, "a read ends complete or with its reason");
    return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    fuzz::InputReader input(data, size);
    const std::size_t pieceBytes = 1 + input.Byte() % 64;
    const std::string_view xml = input.Rest();
    fuzz::Check(Read(xml, pieceBytes) == Read(xml, XmlTvReader::kPieceBytes),
                "the pieces a file is read in do not change what it gives");
    return 0;
}
