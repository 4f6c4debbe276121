#include "core/m3u_playlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace recolino {
namespace {

struct Expected {
    int number;
    std::string name, address, guideId, group;
};

struct PlaylistCase {
    const char* name;
    std::string text;
    std::vector<Expected> channels;
    std::vector<int> problemLines;
};

TEST(ReadM3uPlaylist, ReadsEntriesAndReportsBadLinesByNumber) {
    const PlaylistCase cases[] = {
        {"all attributes, numbers from tvg-chno",
         "#EXTM3U\n"
         "#EXTINF:-1 tvg-id=\"daserste.de\" tvg-name=\"Das Erste\" tvg-chno=\"5\" "
         "group-title=\"Öffentlich\",Das Erste HD\n"
         "http://127.0.0.1:8000/ard.ts\n"
         "#EXTINF:-1 tvg-chno=2,ZDF\n"
         "udp://@239.0.0.1:1234\n",
         {{5, "Das Erste HD", "http://127.0.0.1:8000/ard.ts", "daserste.de", "Öffentlich"},
          {2, "ZDF", "udp://@239.0.0.1:1234", "", ""}},
         {}},
        {"missing attributes: numbers in playlist order, free ones only, tvg-name as name",
         "#EXTINF:-1,Eins\nhttp://a\n"
         "#EXTINF:-1 tvg-chno=\"1\",Zwei\nhttp://b\n"
         "#EXTINF:0 tvg-name=\"Drei\",\nhttp://c\n",
         {{2, "Eins", "http://a", "", ""},
          {1, "Zwei", "http://b", "", ""},
          {3, "Drei", "http://c", "", ""}},
         {}},
        {"CR LF line ends and a byte-order mark, comments and blank lines between",
         "\xEF\xBB\xBF#EXTM3U\r\n\r\n#EXTINF:-1 tvg-id=\"x\",Sender, mit Komma\r\n"
         "#EXTVLCOPT:network-caching=1000\r\nhttp://x/y?a=1&b=2\r\n",
         {{1, "Sender, mit Komma", "http://x/y?a=1&b=2", "x", ""}},
         {}},
        {"a broken #EXTINF is reported, skipped with its address; the rest is read",
         "#EXTM3U\n#EXTINF:-1 tvg-id=\"open,Kaputt\nhttp://bad\n#EXTINF:-1,Gut\nhttp://good\n",
         {{1, "Gut", "http://good", "", ""}},
         {2}},
        {"an #EXTINF without address, an address without #EXTINF, a non-number tvg-chno",
         "#EXTINF:-1,Ohne\n#EXTINF:-1 tvg-chno=\"x1\",Falsch\nhttp://f\nhttp://lose\n"
         "#EXTINF:-1,Letzte\n",
         {},
         {1, 2, 4, 5}},
        {"a duplicate tvg-chno keeps the first entry",
         "#EXTINF:-1 tvg-chno=\"3\",Erst\nhttp://1\n#EXTINF:-1 tvg-chno=\"3\",Doppelt\nhttp://2\n",
         {{3, "Erst", "http://1", "", ""}},
         {3}},
        {"a DVB service name as address",
         "#EXTINF:-1,Das Erste HD\nDas Erste HD\n",
         {{1, "Das Erste HD", "Das Erste HD", "", ""}},
         {}},
    };
    for (const PlaylistCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Playlist playlist = ReadM3uPlaylist(c.text);
        ASSERT_EQ(playlist.Channels.size(), c.channels.size());
        for (std::size_t i = 0; i < c.channels.size(); ++i) {
            const PlaylistChannel& got = playlist.Channels[i];
            const Expected& want = c.channels[i];
            EXPECT_EQ(got.Number, want.number);
            EXPECT_EQ(got.Name, want.name);
            EXPECT_EQ(got.Address, want.address);
            EXPECT_EQ(got.GuideId, want.guideId);
            EXPECT_EQ(got.Group, want.group);
        }
        std::vector<int> problemLines;
        for (const PlaylistProblem& problem : playlist.Problems) {
            problemLines.push_back(problem.Line);
            EXPECT_FALSE(problem.Reason.empty());
        }
        EXPECT_EQ(problemLines, c.problemLines);
    }
}

}  // namespace
}  // namespace recolino
