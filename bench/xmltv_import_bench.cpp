// Imports the reference XMLTV guide and prints, in one run, the parse-only time (the reader
// alone), the raw insert loop (a prepared statement with bound values over the same rows) and
// the full import (an update run of the XMLTV guide on its own database), with the import's
// peak memory above the program's size before it. Run by hand:
//   python3 ../shared/bench/gen_guide.py --forms xml --out /tmp/guide/guide
//   build-rel/bench/xmltv_import_bench /tmp/guide/guide.xml
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "epg/xmltv_epg.h"
#include "epg/xmltv_reader.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_ui_dispatcher.h"
#include "process_status.h"
#include "raw_guide_insert.h"
#include "shell/date_time.h"
#include "shell/paths.h"
#include "xmltv_bench_setup.h"

namespace {

using namespace recolino;

/// Wall-clock and processor seconds of a step: on a busy machine only the second tells.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

class Stopwatch {
  public:
    Timing Read() const {
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count(),
                static_cast<double>(std::clock() - cpu_) / CLOCKS_PER_SEC};
    }

  private:
    std::chrono::steady_clock::time_point wall_ = std::chrono::steady_clock::now();
    std::clock_t cpu_ = std::clock();
};

/// The peak resident size starts again from the present one.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

template <typename Sink>
bool ReadGuide(const std::string& file, Sink sink) {
    std::ifstream in(file, std::ios::binary);
    XmlTvReader reader("de", sink);
    return reader.Read(in, [] { return false; });
}

Timing ParseOnly(const std::string& file, std::size_t& count) {
    const Stopwatch stopwatch;
    ReadGuide(file, [&count](XmlTvProgramme&&) { ++count; });
    return stopwatch.Read();
}

struct Row {
    std::string channel, title, description;
    long long day = 0;
    double time = 0;
    int minutes = 0;
};

Timing RawInsertLoop(const std::string& xml, const std::string& file) {
    std::vector<Row> rows;
    ReadGuide(xml, [&rows](XmlTvProgramme&& p) {
        const TDateTime start = FromUnixSeconds(p.start);
        rows.push_back({std::move(p.channel), std::move(p.title), std::move(p.description),
                        static_cast<long long>(DateOf(start)), TimeOf(start),
                        static_cast<int>((p.stop.value_or(p.start) - p.start) / 60)});
    });
    const Stopwatch stopwatch;
    bench::InsertRowsRaw(rows, file);
    return stopwatch.Read();
}

/// One update run of the XMLTV guide, as the recorder starts it; peakKb: the run's peak
/// resident memory above the size before it.
Timing FullImport(const std::string& xml, const std::string& folder, long& peakKb) {
    SetProgramFolder(folder);
    platform::FakeClock clock(EncodeDate(2027, 3, 1));  // before the guide's first day
    platform::FakeUiDispatcher dispatcher;
    platform::FakeDesktop desktop;
    TXmlTvEpg guide(nullptr, xml, "", "data/EPG.mdb", EpgServices{clock, dispatcher},
                    ProcessServices{desktop, desktop, clock});
    const long before = bench::StatusKilobytes("VmRSS");
    ResetPeakMemory();
    const Stopwatch stopwatch;
    guide.StartUpdate();
    while (dispatcher.posts == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const Timing timing = stopwatch.Read();
    peakKb = bench::StatusKilobytes("VmHWM") - before;
    return timing;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string xml = bench::XmlTvBenchFile(argc, argv);
    if (xml.empty())
        return 1;
    const std::filesystem::path dir = bench::FreshBenchFolder("recolino-xmltv-import-bench");

    const long idleKb = bench::StatusKilobytes("VmRSS");
    long importPeakKb = 0;
    const Timing full = FullImport(xml, dir.string(), importPeakKb);
    std::size_t count = 0;
    const Timing parse = ParseOnly(xml, count);
    const Timing raw = RawInsertLoop(xml, (dir / "raw.db").string());
    std::filesystem::remove_all(dir);

    std::printf("broadcasts: %zu\n", count);
    const auto print = [](const char* what, Timing timing) {
        std::printf("%-26s %6.0f ms wall, %6.0f ms processor\n", what, timing.wall * 1000,
                    timing.cpu * 1000);
    };
    print("parse only:", parse);
    print("raw prepared insert loop:", raw);
    print("full import:", full);
    std::printf("full / (parse + insert): %.2f wall, %.2f processor\n",
                full.wall / (parse.wall + raw.wall), full.cpu / (parse.cpu + raw.cpu));
    std::printf("idle size %ld kB, import peak %ld kB above it\n", idleKb, importPeakKb);
    return 0;
}
