// One XMLTV guide update, run to its end as the program runs it, in a process of its own so that
// the kill test can end it at any moment: guide_import_child GUIDE.xml EPG.mdb
#include <chrono>
#include <cstdio>
#include <thread>

#include "epg/xmltv_epg.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_ui_dispatcher.h"
#include "shell/date_time.h"

int main(int argc, char** argv) {
    using namespace recolino;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GUIDE.xml EPG.mdb\n", argv[0]);
        return 2;
    }
    platform::FakeClock clock(EncodeDate(2026, 12, 14));  // before every generated broadcast
    platform::FakeUiDispatcher ui;
    platform::FakeDesktop noGrabber;
    TXmlTvEpg guide(nullptr, argv[1], "", argv[2], EpgServices{clock, ui},
                    ProcessServices{noGrabber, noGrabber, clock});
    guide.StartUpdate();
    while (ui.finished == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return 0;
}
