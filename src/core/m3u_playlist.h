#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// One channel of an M3U/M3U8 playlist.
struct PlaylistChannel {
    int Number = 0;       ///< tvg-chno, else the next free number in playlist order from 1
    std::string Name;     ///< the title after the comma, else tvg-name
    std::string Address;  ///< the line after #EXTINF: a URL, multicast address or service name
    std::string GuideId;  ///< tvg-id
    std::string Group;    ///< group-title
    int Line = 0;         ///< line number of its #EXTINF, counted from 1
};

/// A line left out, and why.
struct PlaylistProblem {
    int Line = 0;
    std::string Reason;
};

struct Playlist {
    std::vector<PlaylistChannel> Channels;
    std::vector<PlaylistProblem> Problems;
};

/// Reads an extended M3U playlist (UTF-8, a byte-order mark and CR LF allowed): each #EXTINF
/// line with its attributes and title, followed by its address. Other # lines are comments.
/// A broken #EXTINF, an entry without address, an address without #EXTINF and a number used
/// before are reported with their line and left out; the rest is read.
Playlist ReadM3uPlaylist(std::string_view text);

}  // namespace recolino
