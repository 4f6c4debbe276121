// Date and time texts in the German and the English formats, format strings, and capture file
// names made from any mask, job name and moment.
#include <string>

#include "core/capture_file_name.h"
#include "fuzz_support.h"
#include "shell/date_time.h"
#include "shell/format_date_time.h"
#include "shell/format_settings.h"

using namespace recolino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    fuzz::InputReader input(data, size);
    const TDateTime moment = input.Double();
    const std::string mask = input.Piece();
    const std::string jobName = input.Piece();
    const std::string text(input.Rest());

    for (const FormatSettings& format : {FormatSettings::German(), FormatSettings::English()}) {
        TDateTime parsed = 0;
        TryParseDate(text, parsed, format);
        TryParseTime(text, parsed, format);
        if (TryParseDateTime(text, parsed, format)) {
            TDateTime again = 0;
            fuzz::Check(TryParseDateTime(FormatDateTime("c", parsed, format), again, format) &&
                            again == parsed,
                        "a read moment reads back from its display form");
        }
        FormatDateTime(mask, moment, format);
    }
    DecodeDate(moment);
    DecodeTime(moment);
    DayOfWeek(moment);
    const std::string fileName = MakeCaptureFileName(mask, jobName, "ARD", 1, moment);
    fuzz::Check(!fileName.empty() && fileName.find_first_of("?*\"|<>") == std::string::npos,
                "a capture file name is a usable name");
    return 0;
}
