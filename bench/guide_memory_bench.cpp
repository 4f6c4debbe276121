// Resident memory of the guide over the work of a day, run by hand:
//   python3 ../shared/bench/gen_guide.py --forms xml --out /tmp/guide/guide
//   build-rel/bench/guide_memory_bench /tmp/guide/guide.xml
// Makes an XMLTV guide as the recorder does, then runs an update, an auto-recording check with
// three of the reference filters, a second update of the same file, another check and a third
// update, and prints the resident size after each step beside the idle size before the first,
// split into the program's own memory (anonymous) and pages of files mapped into it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/dvr_filter.h"
#include "epg/xmltv_epg.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_ui_dispatcher.h"
#include "platform/linux/freed_memory.h"
#include "process_status.h"
#include "shell/date_time.h"
#include "shell/fields.h"
#include "shell/paths.h"
#include "xmltv_bench_setup.h"

namespace {

using namespace recolino;

struct Resident {
    long anonymousKb = 0;
    long fileKb = 0;
};

Resident Now() {
    return {bench::StatusKilobytes("RssAnon"), bench::StatusKilobytes("RssFile")};
}

void Print(const char* step, Resident resident, Resident idle) {
    std::printf("%-22s %7.1f MB resident (+%6.1f over idle): anonymous %6.1f, files %6.1f\n", step,
                (resident.anonymousKb + resident.fileKb) / 1024.0,
                (resident.anonymousKb + resident.fileKb - idle.anonymousKb - idle.fileKb) / 1024.0,
                resident.anonymousKb / 1024.0, resident.fileKb / 1024.0);
}

void Update(TXmlTvEpg& guide, platform::FakeUiDispatcher& dispatcher) {
    const int endsBefore = dispatcher.finished;
    guide.StartUpdate();
    while (dispatcher.finished == endsBefore)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void FilterCheck(TXmlTvEpg& guide) {
    {
        const std::vector<TDvrFilter> filters = {
            TDvrFilter(fkGeneric, {JoinFields({"0", "tatort"})}),
            TDvrFilter(fkGeneric, {JoinFields({"1", "hitchcock"})}),
            TDvrFilter(fkGeneric, {JoinFields({"4", "königssee"})}),
        };
        std::vector<TTelecastList> lists(filters.size());
        std::vector<const TDvrFilter*> filterPointers;
        std::vector<TTelecastList*> listPointers;
        for (std::size_t i = 0; i < filters.size(); ++i) {
            filterPointers.push_back(&filters[i]);
            listPointers.push_back(&lists[i]);
        }
        guide.GetTCLByFilters(filterPointers, listPointers);
    }
    guide.ReleaseMemory();  // as the auto-recording check does once its lists are gone
}

}  // namespace

int main(int argc, char** argv) {
    const std::string xml = bench::XmlTvBenchFile(argc, argv);
    if (xml.empty())
        return 1;
    const std::filesystem::path dir = bench::FreshBenchFolder("recolino-guide-memory-bench");
    {
        SetProgramFolder(dir.string());
        platform::FakeClock clock(EncodeDate(2027, 3, 1));  // before the guide's first day
        platform::FakeUiDispatcher dispatcher;
        platform::FakeDesktop desktop;
        EpgServices services{clock, dispatcher};
        services.returnFreedMemory = &platform::ReturnFreedMemory;  // as the recorder's guides
        TXmlTvEpg guide(nullptr, xml, "", "data/EPG.mdb", services,
                        ProcessServices{desktop, desktop, clock});
        const Resident idle = Now();
        Print("idle", idle, idle);
        Update(guide, dispatcher);
        Print("after the update", Now(), idle);
        FilterCheck(guide);
        Print("after a filter check", Now(), idle);
        Update(guide, dispatcher);
        Print("after a second update", Now(), idle);
        FilterCheck(guide);
        Update(guide, dispatcher);
        Print("after a check, a third", Now(), idle);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
