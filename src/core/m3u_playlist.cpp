#include "core/m3u_playlist.h"

#include <optional>
#include <set>

#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kExtInf = "#EXTINF:";

struct ExtInf {
    std::string title;
    std::string tvgId, tvgName, tvgChno, groupTitle;
};

/// Reads the attributes (key="value" or key=value) and the title after the first comma
/// outside quotes; nothing when the line is broken.
std::optional<ExtInf> ParseExtInf(std::string_view line) {
    std::size_t pos = line.find_first_of(" ,", kExtInf.size());  // after the duration
    ExtInf entry;
    while (pos != std::string_view::npos && pos < line.size()) {
        if (line[pos] == ' ') {
            ++pos;
            continue;
        }
        if (line[pos] == ',') {
            entry.title = Trim(line.substr(pos + 1));
            return entry;
        }
        const std::size_t equals = line.find('=', pos);
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string key = ToLower(Trim(line.substr(pos, equals - pos)));
        std::size_t end;
        std::string value;
        if (equals + 1 < line.size() && line[equals + 1] == '"') {
            end = line.find('"', equals + 2);
            if (end == std::string_view::npos)
                return std::nullopt;
            value = line.substr(equals + 2, end - equals - 2);
            ++end;
        } else {
            end = std::min(line.find_first_of(" ,", equals + 1), line.size());
            value = line.substr(equals + 1, end - equals - 1);
        }
        if (key == "tvg-id")
            entry.tvgId = value;
        else if (key == "tvg-name")
            entry.tvgName = value;
        else if (key == "tvg-chno")
            entry.tvgChno = Trim(value);
        else if (key == "group-title")
            entry.groupTitle = value;
        pos = end;
    }
    return std::nullopt;  // no comma: no title part
}

/// Walks the lines, pairing each #EXTINF with its address.
class PlaylistReader {
  public:
    Playlist Read(std::string_view text) {
        if (text.starts_with(kByteOrderMark))
            text.remove_prefix(kByteOrderMark.size());
        int number = 0;
        for (std::string& line : Split(text, '\n')) {
            ++number;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            ReadLine(Trim(line), number);
        }
        EndPending();
        NumberInOrder();
        return std::move(playlist_);
    }

  private:
    void ReadLine(const std::string& line, int number) {
        if (line.empty())
            return;
        if (StartsWithIgnoreCase(line, kExtInf)) {
            EndPending();
            StartEntry(line, number);
        } else if (line.front() != '#') {
            AddAddress(line, number);
        }
    }

    void StartEntry(const std::string& line, int number) {
        const std::optional<ExtInf> entry = ParseExtInf(line);
        if (!entry) {
            Problem(number, TL("M3u.Error.BadExtInf", "unlesbare #EXTINF-Zeile"));
            skipAddress_ = true;
            return;
        }
        pending_ = PlaylistChannel{0,
                                   entry->title.empty() ? entry->tvgName : entry->title,
                                   "",
                                   entry->tvgId,
                                   entry->groupTitle,
                                   number};
        pendingChno_ = entry->tvgChno;
    }

    void AddAddress(const std::string& line, int number) {
        if (!pending_) {
            if (!skipAddress_)
                Problem(number, TL("M3u.Error.AddressWithoutExtInf", "Adresse ohne #EXTINF"));
            skipAddress_ = false;
            return;
        }
        pending_->Address = line;
        if (!pendingChno_.empty() && !IsInteger(pendingChno_)) {
            Problem(pending_->Line,
                    FormatText(TL("M3u.Error.BadNumber", "tvg-chno \"%s\" ist keine Kanalnummer"),
                               {pendingChno_}));
        } else if (!pendingChno_.empty()) {
            pending_->Number = StrToIntDef(pendingChno_, 0);
            if (!used_.insert(pending_->Number).second)
                Problem(pending_->Line, FormatText(TL("M3u.Error.DuplicateNumber",
                                                      "Kanalnummer %s kommt doppelt vor"),
                                                   {pendingChno_}));
            else
                playlist_.Channels.push_back(std::move(*pending_));
        } else {
            unnumbered_.push_back(playlist_.Channels.size());
            playlist_.Channels.push_back(std::move(*pending_));
        }
        pending_.reset();
    }

    void EndPending() {
        if (pending_)
            Problem(pending_->Line, TL("M3u.Error.NoAddress", "#EXTINF ohne Adresse"));
        pending_.reset();
        skipAddress_ = false;
    }

    /// Entries without tvg-chno get the free numbers from 1 in playlist order.
    void NumberInOrder() {
        int next = 1;
        for (std::size_t index : unnumbered_) {
            while (used_.contains(next))
                ++next;
            playlist_.Channels[index].Number = next;
            used_.insert(next);
        }
    }

    void Problem(int line, std::string reason) {
        playlist_.Problems.push_back({line, std::move(reason)});
    }

    Playlist playlist_;
    std::optional<PlaylistChannel> pending_;
    std::string pendingChno_;
    bool skipAddress_ = false;  ///< the address of a broken #EXTINF goes with it
    std::set<int> used_;
    std::vector<std::size_t> unnumbered_;
};

}  // namespace

Playlist ReadM3uPlaylist(std::string_view text) {
    return PlaylistReader().Read(text);
}

}  // namespace recolino
