#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "epg/xmltv_epg.h"
#include "epg/xmltv_test_support.h"
#include "platform/fake/fake_desktop.h"
#include "platform/linux/posix_process_api.h"
#include "platform/linux/system_clock.h"

namespace recolino {
namespace {

const std::string kGrabber = RECOLINO_SOURCE_DIR "/tests/integration/xmltv_stand_in_grabber.sh";

/// The guide on fakes, its grabber a real process: the stand-in script.
class XmlTvGrabberTest : public ::testing::Test, public test::GuideTestRecorder {
  protected:
    ~XmlTvGrabberTest() override { dvr.reset(); }

    void StartUpdate(const std::string& grabberArguments, const std::string& grabber = kGrabber) {
        test::WriteBytes(env.Dir().File("lino.ini"),
                         "[DVR_SETUP]\r\nEPG=XmlTv\r\nXmlTvFile=guide.xml\r\nXmlTvGrabber=" +
                             grabber + " " + grabberArguments + "\r\n");
        MakeRecorder(&factory);
        ASSERT_NE(dvr->Epg(), nullptr);
        dvr->JobList().AddJob(0, "u", "EPG", clock.Now() + 30 * kOneMinute, clock.Now());
        dvr->SetState(DVR_ST_UpdatingEpg);
        dvr->Epg()->StartUpdate();
    }
    void AwaitEndOfRun() {
        for (int i = 0; i < 20000 && dispatcher.finished == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(dispatcher.finished, 1);
    }
    std::string XmlTvFile() const { return env.Dir().File("guide.xml"); }

    test::GermanTimeZone germanTime;
    platform::PosixProcessApi processes;
    platform::FakeDesktop noWindows;  // grabbers show none
    platform::SystemClock workerClock;
    test::XmlTvGuideFactory factory{Services(), ProcessServices{processes, noWindows, workerClock}};
};

TEST_F(XmlTvGrabberTest, GrabberOutputBecomesTheFileThatIsImported) {
    StartUpdate("--fixture " RECOLINO_SOURCE_DIR "/tests/fixtures/xmltv/guide.xml");
    AwaitEndOfRun();
    EXPECT_EQ(test::ReadBytes(XmlTvFile()), test::XmlTvFixture());
    EXPECT_FALSE(std::filesystem::exists(XmlTvFile() + ".new"));
    EXPECT_EQ(test::StoredGuideRows(GuideFile()).size(), 5u);
    EXPECT_TRUE(env.Errors().empty());
}

TEST_F(XmlTvGrabberTest, CancelledUpdateEndsTheGrabberAndKeepsTheOldFile) {
    const std::string old = "<tv></tv>";
    test::WriteBytes(XmlTvFile(), old);
    StartUpdate("--hang");
    for (int i = 0; i < 10000 && !std::filesystem::exists(XmlTvFile() + ".new"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    dvr->Epg()->CancelUpdate();
    AwaitEndOfRun();
    EXPECT_EQ(test::ReadBytes(XmlTvFile()), old);
    EXPECT_FALSE(std::filesystem::exists(XmlTvFile() + ".new"));
    EXPECT_TRUE(env.HasError("XMLTV-Grabber wurde vor seinem Ende beendet"));
}

TEST_F(XmlTvGrabberTest, GrabberThatCannotStartLeavesNoFileBehindAndTheOldFileIsImported) {
    test::WriteBytes(XmlTvFile(), test::XmlTvFixture());
    StartUpdate("--days 2", "/nonexistent/tv_grab_none");
    AwaitEndOfRun();
    EXPECT_FALSE(std::filesystem::exists(XmlTvFile() + ".new"));
    EXPECT_TRUE(env.HasError("XMLTV-Grabber: Could not create process: /nonexistent/tv_grab_none"));
    EXPECT_EQ(test::StoredGuideRows(GuideFile()).size(), 5u);
}

struct FailingGrabberCase {
    const char* what;
    const char* arguments;
    const char* logged;  ///< how it ended, and what it said
};

TEST_F(XmlTvGrabberTest, FailingGrabberNeverReplacesTheGoodFileWhichIsImportedInstead) {
    const FailingGrabberCase cases[] = {
        {"exit status 22", "--fail 22 ",
         "Exit-Status 22 - die bisherige XMLTV-Datei bleibt; "
         "Grabber meldete: tv_grab: fetching day 1 | tv_grab: "
         "server said 503, giving up"},
        {"killed", "--killed ",
         "Signal 9 - die bisherige XMLTV-Datei bleibt; Grabber meldete: "
         "tv_grab: about to crash"},
        {"not well-formed", "--broken ", "XMLTV-Grabber-Ausgabe unbrauchbar (XMLTV-Datei "},
    };
    for (const FailingGrabberCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteBytes(XmlTvFile(), test::XmlTvFixture());
        std::filesystem::remove(GuideFile());
        dispatcher.finished = 0;
        StartUpdate(std::string(c.arguments) + RECOLINO_SOURCE_DIR
                    "/tests/fixtures/xmltv/guide.xml");
        AwaitEndOfRun();
        EXPECT_EQ(test::ReadBytes(XmlTvFile()), test::XmlTvFixture());
        EXPECT_FALSE(std::filesystem::exists(XmlTvFile() + ".new"));
        EXPECT_FALSE(std::filesystem::exists(XmlTvFile() + ".err"));
        EXPECT_TRUE(env.HasError(c.logged)) << env.Errors().back();
        EXPECT_EQ(test::StoredGuideRows(GuideFile()).size(), 5u);
        dvr.reset();
    }
}

}  // namespace
}  // namespace recolino
