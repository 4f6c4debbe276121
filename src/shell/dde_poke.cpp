#include "shell/dde_poke.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "shell/date_time.h"
#include "shell/fields.h"
#include "shell/format_date_time.h"
#include "shell/numbers.h"
#include "shell/strings.h"

namespace recolino {

namespace {

struct PokeStart {
    int year, month, day, hour, minute;
    TDateTime moment;
};

/// The value of the named line; nothing when the text has no such line.
std::optional<std::string> PokeValue(std::string_view pokeText, std::string_view name) {
    for (std::string line : Split(pokeText, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && EqualsIgnoreCase(Trim(line.substr(0, equals)), name))
            return line.substr(equals + 1);
    }
    return std::nullopt;
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

/// yyyymmddhhnn; characters after the minute are ignored.
std::optional<PokeStart> ParseBeginn(const std::string& value) {
    const std::string text = GetField(value, 1);
    if (text.size() < 12 || !AllDigits(std::string_view(text).substr(0, 12)))
        return std::nullopt;
    auto number = [&text](std::size_t at, std::size_t length) {
        return StrToIntDef(text.substr(at, length));
    };
    PokeStart start{number(0, 4), number(4, 2), number(6, 2), number(8, 2), number(10, 2), 0.0};
    TDateTime date = 0.0;
    if (!TryEncodeDate(start.year, start.month, start.day, date) || start.hour > 23 ||
        start.minute > 59)
        return std::nullopt;
    start.moment = date + EncodeTime(start.hour, start.minute, 0);
    return start;
}

std::string AddCommand(const PokeStart& start, int minutes, const std::string& channel,
                       const std::string& title) {
    const TDateTime stop = start.moment + minutes * kOneMinute;
    return Format("DoRecord -add %d.%d.%d;%d:%d;%s;%s;%s", start.day, start.month, start.year,
                  start.hour, start.minute, FormatDateTime("dd.mm.yyyy;hh:mm", stop).c_str(),
                  channel.c_str(), title.c_str());
}

}  // namespace

PokeCommand CommandFromPoke(std::string_view pokeText) {
    const std::string beginn = PokeValue(pokeText, "Beginn").value_or("");
    const auto start = ParseBeginn(beginn);
    if (!start)
        return {{}, "Beginn", beginn};
    const std::string duration = PokeValue(pokeText, "Dauer").value_or("");
    if (!IsInteger(duration))
        return {{}, "Dauer", duration};
    const std::string channel = GetField(PokeValue(pokeText, "Sender").value_or(""), 1);
    const std::string title = GetField(PokeValue(pokeText, "Sendung").value_or(""), 1);
    return {AddCommand(*start, StrToIntDef(duration), channel, title), {}, {}};
}

}  // namespace recolino
