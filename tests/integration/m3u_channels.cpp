// Imports an M3U playlist's channels, stream addresses and guide ids into a settings file the
// way the channel dialog does, for the integration test of the command kind.
//   m3u_channels PLAYLIST SETTINGS-FILE
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/m3u_playlist.h"
#include "core/recorder_settings_file.h"
#include "shell/date_time.h"
#include "shell/text_file.h"

namespace {

using namespace recolino;

/// Reading settings sets nothing in motion here.
class NoHooks : public RecorderSettingsHooks {
  public:
    void UpdateAutostartEntry() override {}
    void SelectCmosProfile(const std::string&) override {}
    std::string GetBiosName() override { return {}; }
    void CreateGuide(GuideSource) override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: m3u_channels PLAYLIST SETTINGS-FILE\n");
        return 2;
    }
    const std::optional<std::string> text = ReadBytes(argv[1]);
    if (!text) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    RecorderSettings settings;
    ChannelTable channels;
    std::array<TDvrFilter, 10> filters;
    std::vector<std::string> deletedFilterJobs;
    TCmosProfiles profiles;
    NoHooks hooks;
    const RecorderSettingsData data{settings, channels, filters, deletedFilterJobs, profiles};
    LoadRecorderSettings(argv[2], data, hooks, 0);
    const Playlist playlist = ReadM3uPlaylist(*text);
    for (const PlaylistProblem& problem : playlist.Problems)
        std::fprintf(stderr, "line %d: %s\n", problem.Line, problem.Reason.c_str());
    for (const PlaylistChannel& channel : playlist.Channels) {
        channels.SetChannel(channel.Number, channel.Name);
        channels.SetAddress(channel.Number, channel.Address);
        channels.SetGuideId(channel.Number, channel.GuideId);
    }
    return SaveRecorderSettings(argv[2], data, hooks) && playlist.Problems.empty() ? 0 : 1;
}
