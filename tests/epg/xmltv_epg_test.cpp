#include "epg/xmltv_epg.h"

#include <gtest/gtest.h>
#include <zlib.h>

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
    /// The recorder with a filter for the phrase on channel 1 and a due update job, run until
    /// the update's end has made the filter's jobs.
    void RunUpdateWithFilter(const std::string& channel, const std::string& phrase) {
        StartRecorder();
        autoRecordingOnGuide = std::make_unique<TAutoRecording>(*dvr);
        dvr->SetAutoRecording(autoRecordingOnGuide.get());
        dvr->Channels.SetChannel(1, channel);
        dvr->Filters[0] = test::Phrases({{0, phrase}});
        dvr->JobList().AddJob(0, "u", "EPG Update", At(20, 30), At(20, 0));
        RunUntil(At(20, 0));
        AwaitEndOfRun(1);
    }

    test::GermanTimeZone germanTime;
    std::unique_ptr<TAutoRecording> autoRecordingOnGuide;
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
    RunUpdateWithFilter("Das Erste", "tatort");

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
    autoRecordingOnGuide = std::make_unique<TAutoRecording>(*dvr);
    dvr->SetAutoRecording(autoRecordingOnGuide.get());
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

/// A guide file of three channels, with the programmes given.
std::string GuideWith(const std::string& programmes) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
           "<channel id=\"zdf\"><display-name>ZDF</display-name></channel>\n"
           "<channel id=\"arte\"><display-name>Arte</display-name></channel>\n"
           "<channel id=\"3sat\"><display-name>3sat</display-name></channel>\n" +
           programmes + "</tv>\n";
}

/// A programme of an hour, its start as in the file ("20261215200000 +0100").
std::string Programme(const std::string& channel, const std::string& start,
                      const std::string& title) {
    return "<programme start=\"" + start + "\" channel=\"" + channel + "\"><title>" + title +
           "</title></programme>\n";
}

TEST_F(XmlTvEpgTest, EachFileReplacesItsChannelsFromTheirFirstBroadcastOn) {
    test::WriteBytes(XmlTvFile(),
                     GuideWith(Programme("zdf", "20261215200000 +0100", "ZDF Tag 1") +
                               Programme("zdf", "20261215210000 +0100", "ZDF spät") +
                               Programme("zdf", "30000101000000 +0000", "Weit voraus") +
                               Programme("arte", "20261215200000 +0100", "Arte Tag 1") +
                               Programme("arte", "20261217200000 +0100", "Arte Tag 3")));
    StartRecorder();
    RunUpdate(At(20, 30));
    EXPECT_TRUE(env.HasError("1 Sendungen übergangen (1 mehr als ein Jahr voraus)"));

    // ZDF reaches less far than Arte, renames its first broadcast and moves its second; 3sat
    // is new; Arte is not in this file and keeps its rows.
    test::WriteBytes(XmlTvFile(),
                     GuideWith(Programme("zdf", "20261215200000 +0100", "ZDF Tag 1 neu") +
                               Programme("zdf", "20261215213000 +0100", "ZDF spät") +
                               Programme("zdf", "20261216200000 +0100", "ZDF Tag 2") +
                               Programme("3sat", "20261215210000 +0100", "3sat Tag 1")));
    RunUpdate(At(20, 30), 2);

    // A broadcast without stop lasts until the next on its channel; the last ones of the file
    // come at its end.
    test::ExpectGuideRows(Rows(), {
                                      {"Arte", At(20, 0, 15), 2880, "Arte Tag 1", ""},
                                      {"Arte", At(20, 0, 17), 0, "Arte Tag 3", ""},
                                      {"ZDF", At(20, 0, 15), 90, "ZDF Tag 1 neu", ""},
                                      {"ZDF", At(21, 30, 15), 1350, "ZDF spät", ""},
                                      {"3sat", At(21, 0, 15), 0, "3sat Tag 1", ""},
                                      {"ZDF", At(20, 0, 16), 0, "ZDF Tag 2", ""},
                                  });
}

TEST_F(XmlTvEpgTest, SkippedProgrammesAreCountedPerReason) {
    test::WriteBytes(XmlTvFile(),
                     GuideWith("<programme channel=\"zdf\"><title>Ohne Start</title></programme>\n"
                               "<programme start=\"2026121520\" channel=\"zdf\"><title>Kaputt"
                               "</title></programme>\n"
                               "<programme start=\"20261215200000 +0100\" channel=\"zdf\">"
                               "<title></title></programme>\n" +
                               Programme("zdf", "20280101000000 +0100", "Zu weit") +
                               Programme("zdf", "20261215210000 +0100", "Gut")));
    StartRecorder();
    RunUpdate(At(20, 30));
    EXPECT_TRUE(
        env.HasError("4 Sendungen übergangen (2 ohne gültige Startzeit, 1 ohne Titel, 1 "
                     "mehr als ein Jahr voraus)"))
        << env.Errors().back();
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(XmlTvEpgTest, FileCutOffMidwayLeavesTheGuideAsItWasAndTheNextFileIsTakenWhole) {
    const std::string whole = GuideWith(Programme("zdf", "20261215200000 +0100", "ZDF 1") +
                                        Programme("zdf", "20261216200000 +0100", "ZDF 2") +
                                        Programme("arte", "20261215190000 +0100", "Arte 1"));
    test::WriteBytes(XmlTvFile(), GuideWith(Programme("zdf", "20261215200000 +0100", "Alt")));
    StartRecorder();
    RunUpdate(At(20, 30));
    // Cut inside the last broadcast, as a full disk or a killed grabber leaves a file.
    test::WriteBytes(XmlTvFile(), whole.substr(0, whole.find("Arte 1")));
    RunUpdate(At(20, 30), 2);
    EXPECT_TRUE(env.HasError("Import abgebrochen"));
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].title, "Alt");

    test::WriteBytes(XmlTvFile(), whole);
    RunUpdate(At(20, 30), 3);
    std::vector<std::string> titles;
    for (const GuideRow& row : Rows())
        titles.push_back(row.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"ZDF 1", "Arte 1", "ZDF 2"}));
}

TEST_F(XmlTvEpgTest, MalformedFileStopsAtTheErrorAndKeepsNothingOfIt) {
    const std::string fixture = test::XmlTvFixture();
    // Cut inside the third broadcast: line 24 is its opening tag.
    test::WriteBytes(XmlTvFile(), fixture.substr(0, fixture.find("<title>heute")) + "<titel>");
    StartRecorder();
    RunUpdate(At(20, 30));
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(env.HasError("guide.xml, Zeile 25, Spalte 12: no element found"))
        << env.Errors().back();
}

TEST_F(XmlTvEpgTest, JobsOfBroadcastsAcrossAClockChangeEndAtTheirTrueEnd) {
    test::WriteBytes(XmlTvFile(),
                     GuideWith("<programme start=\"20270328013000 +0100\" stop=\"20270328033000 "
                               "+0200\" channel=\"zdf\"><title>Nacht im März</title></programme>"
                               "<programme start=\"20271031013000 +0200\" stop=\"20271031033000 "
                               "+0100\" channel=\"zdf\"><title>Nacht im Oktober</title>"
                               "</programme>"));
    RunUpdateWithFilter("ZDF", "nacht");

    const TDateTime nights[] = {EncodeDate(2027, 3, 28), EncodeDate(2027, 10, 31)};
    ASSERT_EQ(dvr->JobList().Count(), 3);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        TTelecastList list;  // what the job editor's broadcast pick takes over
        Guide()->GetTCLByChannel(list, "ZDF", nights[i]);
        ASSERT_EQ(list.Count(), 1);
        EXPECT_NEAR(list.Telecast(0).EndsAt, nights[i] + 3.5 * kOneHour, kOneSecond);
        const TDvrJob& job = dvr->JobList().Job(i + 1);
        EXPECT_NEAR(job.StartTime(), nights[i] + 87 * kOneMinute, kOneSecond);
        EXPECT_NEAR(job.StopTime, nights[i] + 215 * kOneMinute, kOneSecond);
    }
}

/// The bytes gzip-compressed, as a .gz file holds them.
std::string Gzipped(const std::string& bytes) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8,
                           Z_DEFAULT_STRATEGY),
              Z_OK);
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

TEST_F(XmlTvEpgTest, GzipCompressedFileIsReadAndABrokenOneRefused) {
    const std::string packed = Gzipped(test::XmlTvFixture());
    // Told by its first bytes, whatever the file is called.
    test::WriteBytes(XmlTvFile(), packed.substr(0, packed.size() / 2));
    StartRecorder();
    RunUpdate(At(20, 30));
    EXPECT_TRUE(env.HasError("guide.xml: unexpected end of compressed data - Import abgebrochen"));
    EXPECT_TRUE(Rows().empty());

    test::WriteBytes(XmlTvFile(), packed + Gzipped("<!-- more -->"));
    RunUpdate(At(20, 30), 2);
    test::ExpectGuideRows(Rows(), kFixtureRows);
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
