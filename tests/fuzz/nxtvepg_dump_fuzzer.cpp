// The teletext guide's dump files: any channel line is taken, any programme line is read or
// refused as unreadable, and a broadcast read becomes a guide insert whose values come through
// the SQL translation unchanged.
#include <cmath>
#include <string>
#include <string_view>

#include "epg/jet_sql.h"
#include "epg/nxtvepg_dump.h"
#include "epg/nxtvepg_insert.h"
#include "fuzz_support.h"

using namespace recolino;

namespace {

constexpr TDateTime kStoredFrom = 36526;  ///< 1 January 2000: every import's "now" is later

bool IsText(const SqlParameter& parameter, std::string_view text) {
    return parameter.kind == SqlParameter::Kind::Text && parameter.text == text;
}

void CheckInsert(JetSqlTranslator& translator, const std::string& channel,
                 const NxDumpBroadcast& broadcast) {
    const std::string sql = TvProgramInsert(channel, broadcast.start, broadcast.minutes,
                                            broadcast.title, broadcast.description);
    const SqliteStatement& insert = translator.Translate(sql);  // refers to sql
    fuzz::Check(insert.parameterised && insert.parameters.size() == 6,
                "an insert has its six values as parameters");
    fuzz::Check(IsText(insert.parameters[0], channel) &&
                    IsText(insert.parameters[4], broadcast.title) &&
                    IsText(insert.parameters[5], broadcast.description),
                "channel, title and description are stored as read");
    fuzz::Check(
        insert.parameters[1].kind == SqlParameter::Kind::Integer &&
            insert.parameters[1].integer == static_cast<long long>(std::floor(broadcast.start)),
        "the start day is stored as read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    fuzz::InputReader input(data, size);
    NxChannelMap channels;
    const std::string channelDump = input.Piece();
    for (const std::string_view line : fuzz::RawLines(channelDump))
        channels.AddLine(line);

    JetSqlTranslator translator;
    for (const std::string_view line : fuzz::RawLines(input.Rest())) {
        NxDumpBroadcast broadcast;
        try {
            broadcast = ParseProgrammeLine(line);
        } catch (const NxDumpError&) {
            continue;
        }
        // The import stores only broadcasts later than now; earlier ones (day numbers below 0
        // among them, whose arithmetic differs) are skipped before their length counts.
        if (broadcast.start < kStoredFrom)
            continue;
        // Stop before start is the next day, so no broadcast lasts longer than a day (plus
        // the hour of a clock change).
        fuzz::Check(broadcast.minutes >= 0 && broadcast.minutes <= 25 * 60,
                    "a broadcast lasts between nothing and a day");
        CheckInsert(translator, channels.NameOf(broadcast.networkKey), broadcast);
    }
    return 0;
}
