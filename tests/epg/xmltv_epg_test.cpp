#include "epg/xmltv_epg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "epg/auto_recording.h"
#include "filter_test_support.h"
#include "platform/fake/fake_desktop.h"
#include "xmltv_test_support.h"

namespace recolino {
namespace {

using test::At;
using test::GuideRow;

class XmlTvEpgTest : public ::testing::Test, public test::GuideTestRecorder {
  protected:
    XmlTvEpgTest() { test::WriteBytes(XmlTvFile(), test::XmlTvFixture()); }
    ~XmlTvEpgTest() override { dvr.reset(); }

    std::string XmlTvFile() const { return env.Dir().File("guide.xml"); }
    /// The recorder reads settings choosing the XMLTV guide, as at start-up.
    void StartRecorder(const std::string& moreSettings = "") {
        test::WriteBytes(env.Dir().File("lino.ini"),
                         "[DVR_SETUP]\r\nEPG=XmlTv\r\nXmlTvFile=guide.xml\r\n" + moreSettings);
        MakeRecorder(&factory);
    }
    TXmlTvEpg* Guide() const { return dynamic_cast<TXmlTvEpg*>(dvr->Epg()); }
    /// Lets the clock run second by second up to the moment, ticking the recorder.
    void RunUntil(TDateTime moment) {
        while (clock.Now() < moment - kOneSecond / 2) {
            clock.AdvanceSeconds(1);
            timer.Fire();
        }
    }
    void AwaitEndOfRun(int runs) {
        for (int i = 0; i < 10000 && dispatcher.finished < runs; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(dispatcher.finished, runs);
        for (int i = 0; i < 5000 && Guide()->IsUpdating(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    /// An update job from now until stop, started directly.
    void RunUpdate(TDateTime stop, int run = 1) {
        dvr->JobList().AddJob(0, "u", "EPG", stop, clock.Now());
        dvr->SetState(DVR_ST_UpdatingEpg);
        Guide()->StartUpdate();
        AwaitEndOfRun(run);
    }
    std::vector<GuideRow> Rows() const { return test::StoredGuideRows(GuideFile()); }

    test::GermanTimeZone germanTime;
    platform::FakeDesktop desktop;
    test::XmlTvGuideFactory factory{Services(), ProcessServices{desktop, desktop, clock}};
};

const std::vector<GuideRow> kFixtureRows = {
    {"Das Erste", EncodeDateTime(2027, 3, 27, 20, 15), 90, "Tatort: Münchner Gewässer",
     "Kommissar Bär ermittelt.<br>Mit Untertiteln."},
    // 01:30 winter time to 03:30 summer time is one hour.
    {"Das Erste", EncodeDateTime(2027, 3, 28, 1, 30), 60, "Die lange Nacht",
     "Über die Zeitumstellung."},
    {"ZDF", EncodeDateTime(2027, 3, 27, 19, 0), 19, "heute", ""},
    {"ZDF", EncodeDateTime(2027, 3, 27, 19, 19), 6, "Tom & Jerry", ""},
    {"ZDF", EncodeDateTime(2027, 3, 27, 23, 55), 0, "Night Show", ""},
};

TEST_F(XmlTvEpgTest, DueUpdateJobImportsTheFileIntoTheGuide) {
    StartRecorder();
    ASSERT_NE(Guide(), nullptr);
    dvr->JobList().AddJob(0, "u", "EPG Update", At(20, 30), At(20, 0));
    RunUntil(At(20, 0));
    AwaitEndOfRun(1);

    test::ExpectGuideRows(Rows(), kFixtureRows);
    EXPECT_TRUE(calls.Has("CheckFilters"));
    TTelecastList list;
    Guide()->GetTCLByChannel(list, "ZDF", EncodeDate(2027, 3, 27));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_NEAR(list.Telecast(2).EndsAt - list.Telecast(2).StartsAt, 120 * kOneMinute, kOneSecond);
    EXPECT_TRUE(env.Errors().empty());
}

TEST_F(XmlTvEpgTest, FilterOnTheImportedGuideMakesAJob) {
    StartRecorder();
    TAutoRecording autoRecordingOnGuide(*dvr);
    dvr->SetAutoRecording(&autoRecordingOnGuide);
    dvr->Channels.SetChannel(1, "Das Erste");
    dvr->Filters[0] = test::Phrases({{0, "tatort"}});
    dvr->JobList().AddJob(0, "u", "EPG Update", At(20, 30), At(20, 0));
    RunUntil(At(20, 0));
    AwaitEndOfRun(1);

    ASSERT_EQ(dvr->JobList().Count(), 2);  // the update job is done, not yet removed
    const TDvrJob& job = dvr->JobList().Job(1);
    EXPECT_EQ(job.JobName, "Tatort: Münchner Gewässer");
    EXPECT_EQ(job.Channel, 1);
    EXPECT_EQ(job.FilterNumber(), 1);
    EXPECT_NEAR(job.StartTime(), EncodeDateTime(2027, 3, 27, 20, 12), kOneSecond);
    EXPECT_NEAR(job.StopTime, EncodeDateTime(2027, 3, 27, 21, 50), kOneSecond);
}

TEST_F(XmlTvEpgTest, ChannelWithTheProgrammesGuideIdNamesItSoFiltersFindItsNumber) {
    StartRecorder();
    TAutoRecording autoRecordingOnGuide(*dvr);
    dvr->SetAutoRecording(&autoRecordingOnGuide);
    // Names from a playlist that share nothing with the guide's display names.
    dvr->Channels.SetChannel(1, "ARD alt");
    dvr->Channels.SetChannel(7, "Erstes HD");
    dvr->Channels.SetChannel(8, "Zweites HD");
    dvr->Channels.SetGuideId(7, "daserste.de");
    dvr->Channels.SetGuideId(8, "other.id");
    dvr->Filters[0] = test::Phrases({{0, "tatort"}});
    dvr->JobList().AddJob(0, "u", "EPG Update", At(20, 30), At(20, 0));
    RunUntil(At(20, 0));
    AwaitEndOfRun(1);

    std::vector<std::string> channels;
    for (const GuideRow& row : Rows())
        channels.push_back(row.channel);
    EXPECT_EQ(std::count(channels.begin(), channels.end(), "Erstes HD"), 2);
    EXPECT_EQ(std::count(channels.begin(), channels.end(), "ZDF"), 3);  // no id: display name
    ASSERT_EQ(dvr->JobList().Count(), 2);
    EXPECT_EQ(dvr->JobList().Job(1).Channel, 7);
}

TEST_F(XmlTvEpgTest, AnotherImportAppendsOnlyWhatIsNewOnEachChannel) {
    StartRecorder();
    RunUpdate(At(20, 30));
    std::string longer = test::XmlTvFixture();
    longer.insert(longer.find("</tv>"),
                  "<programme start=\"20270328003000 +0100\" channel=\"zdf.de\">"
                  "<title>Später</title></programme>\n"
                  "<programme start=\"20270328033000 +0200\" stop=\"20270328040000 +0200\" "
                  "channel=\"daserste.de\"><title>Früher Morgen</title></programme>\n");
    test::WriteBytes(XmlTvFile(), longer);
    RunUpdate(At(20, 30), 2);

    std::vector<GuideRow> expected = kFixtureRows;
    expected.push_back({"Das Erste", EncodeDateTime(2027, 3, 28, 3, 30), 30, "Früher Morgen", ""});
    expected.push_back({"ZDF", EncodeDateTime(2027, 3, 28, 0, 30), 0, "Später", ""});
    test::ExpectGuideRows(Rows(), expected);
}

TEST_F(XmlTvEpgTest, MalformedFileStopsAtTheErrorAndKeepsWhatCameBefore) {
    const std::string fixture = test::XmlTvFixture();
    // Cut inside the third broadcast: line 24 is its opening tag.
    test::WriteBytes(XmlTvFile(), fixture.substr(0, fixture.find("<title>heute")) + "<titel>");
    StartRecorder();
    RunUpdate(At(20, 30));
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_TRUE(env.HasError("guide.xml, Zeile 25, Spalte 12: no element found"))
        << env.Errors().back();
}

struct StartUpCase {
    const char* what;
    bool fileExists;
    const char* grabber;
    bool guideMade;
};

TEST_F(XmlTvEpgTest, MissingFileAtStartUpDisablesTheGuideUnlessAGrabberWillWriteIt) {
    const StartUpCase cases[] = {
        {"file there", true, "", true},
        {"file missing", false, "", false},
        {"file missing, grabber set", false, "tv_grab_test", true},
    };
    for (const StartUpCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.fileExists)
            std::filesystem::remove(XmlTvFile());
        const std::size_t errorsBefore = env.Errors().size();
        StartRecorder(std::string("XmlTvGrabber=") + c.grabber + "\r\n");
        EXPECT_EQ(Guide() != nullptr, c.guideMade);
        const std::vector<std::string> errors = env.Errors();
        EXPECT_EQ(errors.size() > errorsBefore &&
                      errors.back().find("XMLTV-Datei nicht gefunden - EPG wurde deaktiviert") !=
                          std::string::npos,
                  !c.guideMade);
        dvr.reset();
        test::WriteBytes(XmlTvFile(), test::XmlTvFixture());
    }
}

struct GrabberCase {
    const char* what;
    bool passive;
    int jobMinutes;  ///< the update job's time left at its start
    bool started;
};

TEST_F(XmlTvEpgTest, GrabberRunsOnlyForActiveUpdatesWithMoreThanTwoMinutesLeft) {
    const GrabberCase cases[] = {
        {"active, half an hour", false, 30, true},
        {"passive", true, 30, false},
        {"active, two minutes", false, 2, false},
    };
    for (const GrabberCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int spawnsBefore = desktop.SpawnCount();
        StartRecorder(
            std::string("PassiveEpgUpdate=") + (c.passive ? "1" : "0") +
            "\r\nXmlTvGrabber=tv_grab_test --days 2 --config-file \"/my dir/x.conf\"\r\n");
        RunUpdate(clock.Now() + c.jobMinutes * kOneMinute);
        EXPECT_EQ(desktop.SpawnCount() - spawnsBefore, c.started ? 1 : 0);
        EXPECT_EQ(Rows().size(), kFixtureRows.size());  // the old file is imported all the same
        dvr.reset();
        dispatcher.posts = 0;
        dispatcher.finished = 0;
        std::filesystem::remove(GuideFile());
    }
}

TEST_F(XmlTvEpgTest, GrabberStillRunningTwoMinutesBeforeTheEndIsEndedAndTheOldFileKept) {
    StartRecorder("XmlTvGrabber=tv_grab_test --days 2 --config-file \"/my dir/x.conf\"\r\n");
    const TDateTime start = clock.Now();
    RunUpdate(start + 30 * kOneMinute);

    const platform::FakeProcess& grabber = desktop.LastSpawned();
    EXPECT_EQ(grabber.request.program, env.Dir().File("tv_grab_test"));
    EXPECT_EQ(grabber.request.arguments,
              (std::vector<std::string>{"--days", "2", "--config-file", "/my dir/x.conf"}));
    EXPECT_EQ(grabber.request.outputFile, XmlTvFile() + ".new");
    EXPECT_FALSE(grabber.running);
    const std::vector<std::string>& requests = desktop.Calls();
    EXPECT_NE(
        std::find(requests.begin(), requests.end(), "quit " + std::to_string(grabber.processId)),
        requests.end());
    EXPECT_NEAR(clock.Now() - start, 28 * kOneMinute, 2 * kOneSecond);
    EXPECT_TRUE(env.HasError("XMLTV-Grabber wurde vor seinem Ende beendet"));
    EXPECT_EQ(Rows().size(), kFixtureRows.size());
}

}  // namespace
}  // namespace recolino
