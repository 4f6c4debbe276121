// The settings file with both of its readers (main window and recorder): any file reads, and
// what is written from it reads back as the same settings.
#include <array>
#include <string>
#include <vector>

#include "core/channel_table.h"
#include "core/cmos_profile.h"
#include "core/dvr_filter.h"
#include "core/recorder_settings.h"
#include "core/recorder_settings_file.h"
#include "fuzz_support.h"
#include "platform/fake/fake_clock.h"
#include "shell/dvr_log.h"
#include "shell/ini_file.h"
#include "shell/main_settings.h"

using namespace recolino;

namespace {

class NoHooks : public RecorderSettingsHooks {
  public:
    explicit NoHooks(TCmosProfiles& profiles) : profiles_(profiles) {}
    void UpdateAutostartEntry() override {}
    void SelectCmosProfile(const std::string& name) override {
        const int index = FindCmosProfile(profiles_.List, name);
        profiles_.SelectedName = index < 0 ? "" : profiles_.List[index].Name;
    }
    std::string GetBiosName() override { return "BIOS"; }
    void CreateGuide(GuideSource) override {}

  private:
    TCmosProfiles& profiles_;
};

/// Everything the two readers fill, written back into a fresh ini.
struct AllSettings {
    MainSettings main;
    RecorderSettings recorder;
    ChannelTable channels;
    std::array<TDvrFilter, 10> filters;
    std::vector<std::string> deletedFilterJobs;
    TCmosProfiles profiles;
    NoHooks hooks{profiles};

    RecorderSettingsData Data() {
        return {recorder, channels, filters, deletedFilterJobs, profiles};
    }
    void Read(IniFile& ini, TDvrLog& log) {
        main = ReadMainSettings(ini, log, "de_DE.UTF-8");
        ReadRecorderSettings(ini, Data(), hooks, 45000.5);
    }
    std::vector<std::string> Written(TDvrLog& log) {
        IniFile ini;
        WriteMainSettings(ini, main, log);
        WriteRecorderSettings(ini, Data(), hooks);
        return ini.ToLines();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    const std::vector<std::string> lines = fuzz::TextLines(fuzz::Text(data, size));
    IniFile ini(lines);
    fuzz::Check(IniFile(ini.ToLines()).ToLines() == ini.ToLines(),
                "an ini file reads back as written");

    platform::FakeClock clock;
    TDvrLog log(clock);
    AllSettings first;
    first.Read(ini, log);
    const std::vector<std::string> written = first.Written(log);
    IniFile rereadIni(written);
    AllSettings second;
    second.Read(rereadIni, log);
    fuzz::Check(second.Written(log) == written, "written settings read back unchanged");
    return 0;
}
