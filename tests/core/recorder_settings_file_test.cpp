#include "core/recorder_settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/deleted_filter_jobs.h"
#include "shell/date_time.h"
#include "shell/main_settings.h"
#include "shell/password_cipher.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "support/settings_test_environment.h"

namespace recolino {
namespace {

const std::string kFullFile =
    std::string(RECOLINO_SOURCE_DIR) + "/tests/fixtures/settings/full.ini";
const std::vector<std::string> kRecorderSections = {"AutoRec", "Channels", "CMOS-PROFILES",
                                                    "DVR_SETUP", "TaskScheduler"};
// 00 01 .. 0F, the key the fixture's TsUserPasswordBF was enciphered with.
constexpr PasswordKey kFixtureKey = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

/// Records what reading set in motion; selects profiles the way the recorder does.
class FakeHooks : public RecorderSettingsHooks {
  public:
    explicit FakeHooks(TCmosProfiles& profiles) : profiles_(profiles) {}

    void UpdateAutostartEntry() override { calls.push_back("UpdateAutostartEntry"); }
    void SelectCmosProfile(const std::string& name) override {
        calls.push_back("SelectCmosProfile " + name);
        const int index = FindCmosProfile(profiles_.List, name);
        profiles_.SelectedName = index < 0 ? "" : profiles_.List[index].Name;
    }
    std::string GetBiosName() override { return biosName; }
    void CreateGuide(GuideSource source) override {
        const char* names[] = {"TvMovie", "NxTvEpg", "XmlTv"};
        calls.push_back(std::string("CreateGuide ") + names[static_cast<int>(source)]);
    }

    std::string biosName = "AMI 1.0";
    std::vector<std::string> calls;

  private:
    TCmosProfiles& profiles_;
};

class RecorderSettingsFileTest : public ::testing::Test {
  protected:
    RecorderSettingsData Data() {
        return {settings, channels, filters, deletedFilterJobs, profiles};
    }
    bool Read(IniFile& ini) { return ReadRecorderSettings(ini, Data(), hooks, now); }
    bool Read(IniFile&& ini) { return Read(ini); }
    IniFile Written() {
        IniFile ini;
        WriteRecorderSettings(ini, Data(), hooks);
        return ini;
    }
    void WriteKeyFile(const PasswordKey& key) {
        test::WriteBytes(ResolvePath(kPasswordKeyFileName), std::string(key.begin(), key.end()));
    }

    test::SettingsTestEnvironment env;
    TDateTime now = EncodeDateTime(2026, 12, 14, 19, 0);
    RecorderSettings settings;
    ChannelTable channels;
    std::array<TDvrFilter, 10> filters;
    std::vector<std::string> deletedFilterJobs;
    TCmosProfiles profiles;
    FakeHooks hooks{profiles};
};

TEST_F(RecorderSettingsFileTest, EmptyFileGivesDefaultsAndTheBuiltInProfiles) {
    EXPECT_FALSE(Read(IniFile()));

    EXPECT_EQ(settings, RecorderSettings());
    EXPECT_TRUE(channels.Empty());
    EXPECT_TRUE(deletedFilterJobs.empty());
    for (const TDvrFilter& filter : filters) {
        EXPECT_EQ(filter.FilterKind, fkUndefined);
    }
    EXPECT_EQ(profiles.List.size(), 2u);
    EXPECT_EQ(profiles.SelectedName, "");
    EXPECT_EQ(hooks.calls,
              (std::vector<std::string>{"UpdateAutostartEntry", "SelectCmosProfile "}));
    EXPECT_TRUE(env.Errors().empty());
}

TEST_F(RecorderSettingsFileTest, FullFileRoundTripsEveryKey) {
    WriteKeyFile(kFixtureKey);
    IniFile file;
    ASSERT_TRUE(file.Load(kFullFile));

    EXPECT_FALSE(Read(file));

    RecorderSettings expected;
    expected.AutoStart = 2;
    expected.BiosName = "AMI 1.0";
    expected.CaptureFileMask = "yyyy-mm-dd_hh-mm_$channame.avi";
    expected.CaptureSoftware = "/usr/bin/ffmpeg -f v4l2";
    expected.CmosProfile = "Mein Board";
    expected.DefaultCaptureScript = "Capture.vks";
    expected.DefaultJobFlags = "cs1";
    expected.DefaultTunerScript = "Tuner.vks";
    expected.EPG = "TvMovie";
    expected.EpgExpireDays = 7;
    expected.MinimizeCapSoft = false;
    expected.MuteLineIn = true;
    expected.NxTvExeFile = "/usr/bin/nxtvepg";
    expected.PassiveEpgUpdate = true;
    expected.PreventHDDSleep = true;
    expected.PrimaryOS = "Debian";
    expected.ScrollLockBlinking = false;
    expected.SecondaryOS = "Windows 10";
    expected.StartEarlier = 4;
    expected.StopLater = 6;
    expected.TunerSoftware = "/usr/bin/tvtime";
    expected.TvMovieDirectMode = false;
    expected.TVMovieDB = "data\\tvdaten.mdb";
    expected.UseTunerSoftware = false;
    expected.WaitStartRec = 7;
    expected.WaitShutdown = 12;
    expected.XmlTvFile = "data/guide.xml";
    expected.XmlTvGrabber = "tv_grab_eu_dotmedia --days 3";
    expected.ReactivationTaskName = "Aufwachen";
    expected.SleepType = 1;
    expected.DVR_UserName = "video";
    expected.DVR_Password = "geheim";
    expected.IgnoreRepeats = false;
    EXPECT_EQ(settings, expected);
    EXPECT_EQ(channels.ChannelNameOf(10), "arte");
    EXPECT_EQ(filters[2].FilterKind, fkSql);
    EXPECT_EQ(deletedFilterJobs.size(), 2u);
    EXPECT_EQ(profiles.SelectedName, "Mein Board");
    // The guide's source is missing here; the setting must survive all the same.
    EXPECT_TRUE(env.HasError("TV Movie Datenbank nicht gefunden"));

    const IniFile written = Written();
    EXPECT_EQ(written.Sections(), kRecorderSections);
    EXPECT_EQ(test::LinesOf(written, kRecorderSections), test::LinesOf(file, kRecorderSections));
}

TEST_F(RecorderSettingsFileTest, OldVersionLosesPlaceholderChannels) {
    struct Case {
        const char* versionLine;
        bool placeholderKept;
    } cases[] = {
        {"[Settings]\nLINO_Version=2.60", false},
        {"[DVR_SETUP]\nLINO_Version=1.5", false},
        {"[Settings]\nLINO_Version=3.01.188", true},
        {"[Settings]\nLINO_Version=", true},
        {"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versionLine);
        std::vector<std::string> lines = Split(c.versionLine, '\n');
        lines.insert(lines.end(), {"[Channels]", "5=5", "6=ARD", "7=x7"});
        Read(IniFile(lines));
        EXPECT_EQ(channels.ChannelNameOf(5) == "5", c.placeholderKept);
        EXPECT_EQ(channels.ChannelNameOf(6), "ARD");
        EXPECT_EQ(channels.ChannelNameOf(7), "x7");
    }
}

TEST_F(RecorderSettingsFileTest, OldVersionFileIsCleanedAtTheNextShutdown) {
    const std::string path = env.Dir().File("lino.ini");
    IniFile({"[DVR_SETUP]", "LINO_Version=2.60", "WinTV=C:\\TV\\tv.exe", "[Channels]", "5=5",
             "6=ARD", "[Farben]", "Hintergrund=blau"})
        .Save(path);
    const MainSettings mainSettings = LoadMainSettings(path, env.Log(), "de_DE");
    LoadRecorderSettings(path, Data(), hooks, now);

    // Shut-down order: the main window's part first, then the recorder's.
    ASSERT_TRUE(SaveMainSettings(path, mainSettings, env.Log()));
    ASSERT_TRUE(SaveRecorderSettings(path, Data(), hooks));

    IniFile saved;
    ASSERT_TRUE(saved.Load(path));
    EXPECT_EQ(saved.Sections(),
              (std::vector<std::string>{"Settings", "Log", "AutoRec", "Channels", "CMOS-PROFILES",
                                        "DVR_SETUP", "TaskScheduler"}));
    EXPECT_EQ(saved.Keys("Channels"), (std::vector<std::string>{"6"}));
    EXPECT_EQ(saved.ReadString("DVR_SETUP", "TunerSoftware", ""), "C:\\TV\\tv.exe");
    EXPECT_EQ(saved.ReadString("Settings", "LINO_Version", ""), "3.01.188");
}

TEST_F(RecorderSettingsFileTest, OlderKeysReplaceTheCurrentOnesAndAreGoneAfterASave) {
    IniFile file({"[DVR_SETUP]", "WinTV=C:\\TV\\tv.exe", "VirtualDub=C:\\VD\\vd.exe",
                  "WaitHibernate=30", "[Settings]", "UseTunerSoftware=0"});
    Read(file);
    EXPECT_EQ(settings.TunerSoftware, "C:\\TV\\tv.exe");
    EXPECT_EQ(settings.CaptureSoftware, "C:\\VD\\vd.exe");
    EXPECT_EQ(settings.WaitHibernate, 30);
    EXPECT_FALSE(settings.UseTunerSoftware);

    WriteRecorderSettings(file, Data(), hooks);
    EXPECT_EQ(file.ReadString("DVR_SETUP", "TunerSoftware", ""), "C:\\TV\\tv.exe");
    EXPECT_EQ(file.ReadString("DVR_SETUP", "CaptureSoftware", ""), "C:\\VD\\vd.exe");
    for (const char* key : {"WinTV", "VirtualDub", "WaitHibernate"}) {
        EXPECT_FALSE(file.ValueExists("DVR_SETUP", key)) << key;
    }
}

TEST_F(RecorderSettingsFileTest, OldestCountDownsReplaceTheWaitsWhenSet) {
    struct Case {
        const char* startRecording;
        int waitStartRec;
        int waitShutdown;
        int waitHibernate;
    } cases[] = {
        {"CTime_StartRecording=20", 20, 40, 40},
        {"CTime_StartRecording=0", 0, 40, 40},
        {"CTime_StartRecording=-1", 5, 10, 10},
        {"CTime_StartRecording=bald", 5, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startRecording);
        Read(IniFile({"[DVR_SETUP]", c.startRecording, "CTime_Shutdown=40"}));
        EXPECT_EQ(settings.WaitStartRec, c.waitStartRec);
        EXPECT_EQ(settings.WaitShutdown, c.waitShutdown);
        EXPECT_EQ(settings.WaitHibernate, c.waitHibernate);
    }
}

TEST_F(RecorderSettingsFileTest, ScriptSectionsBecomeScriptFilesAtTheFirstStart) {
    const std::string path = env.Dir().File("lino.ini");
    IniFile({"[TunerScript]", "EndLineNum=2", "0=wait 500", "1=type \"$channel\"", "2=key enter",
             "[CaptureScript]", "EndLineNum=0", "0=nie gelesen", "[DVR_SETUP]",
             "DefaultTunerScript=alt.vks"})
        .Save(path);

    LoadRecorderSettings(path, Data(), hooks, now);

    EXPECT_EQ(settings.DefaultTunerScript, "Default Tuner Script.vks");
    EXPECT_EQ(test::ReadBytes(env.Dir().File("scripts/Default Tuner Script.vks")),
              "wait 500\r\ntype \"$channel\"\r\nkey enter\r\n");
    EXPECT_EQ(settings.DefaultCaptureScript, "Default Capture Script.vks");  // the default
    EXPECT_FALSE(FileExists(env.Dir().File("scripts/Default Capture Script.vks")));

    IniFile saved;
    ASSERT_TRUE(saved.Load(path));
    EXPECT_FALSE(saved.SectionExists("TunerScript"));
    EXPECT_TRUE(saved.SectionExists("CaptureScript"));
}

TEST_F(RecorderSettingsFileTest, ScriptThatCannotBeWrittenKeepsItsSection) {
    test::WriteBytes(env.Dir().File("scripts"), "a file where the folder belongs");
    IniFile file({"[CaptureScript]", "EndLineNum=1", "0=a", "1=b"});

    EXPECT_FALSE(Read(file));
    EXPECT_TRUE(file.SectionExists("CaptureScript"));
    EXPECT_TRUE(env.HasError("Default Capture Script.vks"));
}

TEST_F(RecorderSettingsFileTest, BlankNamedProfilesAreReplacedByTheBuiltIns) {
    Read(IniFile({"[CMOS-PROFILES]", "  =85,86,87,88,1,2", "=1,2,3"}));
    ASSERT_EQ(profiles.List.size(), 2u);
    EXPECT_EQ(profiles.List[0].Name, "Award Modular BIOS v4.51PG");
    EXPECT_EQ(profiles.List[1].Value, "85,86,87,88,123,124");
}

TEST_F(RecorderSettingsFileTest, ProfileIsDroppedWhenTheBiosChanged) {
    struct Case {
        const char* storedBios;  // nullptr: key missing, the profile's name stands in
        const char* presentBios;
        const char* selected;
    } cases[] = {
        {"AMI 1.0", "ami 1.0", "Award Modular BIOS v4.51PG"},
        {"AMI 1.0", "Phoenix 2.0", ""},
        {nullptr, "Award Modular BIOS v4.51PG", "Award Modular BIOS v4.51PG"},
        {nullptr, "Phoenix 2.0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presentBios);
        std::vector<std::string> lines = {"[DVR_SETUP]", "CmosProfile=Award Modular BIOS v4.51PG"};
        if (c.storedBios != nullptr) {
            lines.push_back(std::string("BiosName=") + c.storedBios);
        }
        hooks.biosName = c.presentBios;
        Read(IniFile(lines));
        EXPECT_EQ(profiles.SelectedName, c.selected);
        EXPECT_EQ(settings.CmosProfile, c.selected);
        EXPECT_EQ(env.HasError("Neues Bios erkannt"), std::string(c.selected).empty());
        env.Log().DeleteError(-1);
    }
}

TEST_F(RecorderSettingsFileTest, OlderProfileKeySelectsLast) {
    Read(IniFile({"[DVR_SETUP]", "CmosProfile=Award Modular BIOS v4.51PG", "BiosName=AMI 1.0",
                  "current_CMOS_Profile=award modular bios v6.00pg"}));
    EXPECT_EQ(profiles.SelectedName, "Award Modular BIOS v6.00PG");
}

TEST_F(RecorderSettingsFileTest, GuideIsCreatedOnlyWhenItsSourceExists) {
    test::WriteBytes(env.Dir().File("tvdaten.mdb"), "db");
    test::WriteBytes(env.Dir().File("nxtvepg"), "exe");
    test::WriteBytes(env.Dir().File("guide.xml"), "<tv/>");
    struct Case {
        std::vector<std::string> lines;
        const char* call;   // nullptr: no guide
        const char* error;  // nullptr: nothing logged
    } cases[] = {
        {{"EPG=TvMovie", "TVMovieDB=tvdaten.mdb"}, "CreateGuide TvMovie", nullptr},
        {{"EPG=TvMovie", "TVMovieDB=fehlt.mdb"}, nullptr, "TV Movie Datenbank nicht gefunden"},
        {{"EPG=TvMovie"}, nullptr, "TV Movie Datenbank nicht gefunden"},
        {{"EPG=NxTvEpg", "NxTvExeFile=nxtvepg"}, "CreateGuide NxTvEpg", nullptr},
        {{"EPG=NxTvEpg", "NxTvExeFile=/fehlt/nxtvepg"}, nullptr, "NxTvEpg-Programm nicht"},
        {{"EPG=XmlTv", "XmlTvFile=guide.xml"}, "CreateGuide XmlTv", nullptr},
        {{"EPG=XmlTv", "TVMovieDB=tvdaten.mdb"}, nullptr, "XMLTV-Datei nicht gefunden"},
        {{"EPG=XmlTv", "XmlTvFile=neu.xml", "XmlTvGrabber=tv_grab_de"},
         "CreateGuide XmlTv",
         nullptr},
        {{"TVMovieDB=tvdaten.mdb"}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        std::vector<std::string> lines = {"[DVR_SETUP]"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        hooks.calls.clear();
        env.Log().DeleteError(-1);

        Read(IniFile(lines));

        const bool created = std::find_if(hooks.calls.begin(), hooks.calls.end(), [](auto& call) {
                                 return call.starts_with("CreateGuide");
                             }) != hooks.calls.end();
        EXPECT_EQ(created, c.call != nullptr);
        if (c.call != nullptr) {
            EXPECT_NE(std::find(hooks.calls.begin(), hooks.calls.end(), c.call), hooks.calls.end());
        }
        EXPECT_EQ(env.Errors().empty(), c.error == nullptr);
        if (c.error != nullptr) {
            EXPECT_TRUE(env.HasError(c.error));
        }
        EXPECT_EQ(Written().ReadString("DVR_SETUP", "EPG", ""), settings.EPG);
    }
}

TEST_F(RecorderSettingsFileTest, PasswordIsStoredEncipheredAndReadBack) {
    Read(IniFile({"[TaskScheduler]", "DVR_Password=Alt Passwort"}));
    ASSERT_EQ(settings.DVR_Password, "Alt Passwort");

    const IniFile written = Written();
    const std::string stored = written.ReadString("TaskScheduler", "TsUserPasswordBF", "");
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("Passwort"), std::string::npos);
    EXPECT_FALSE(written.ValueExists("TaskScheduler", "DVR_Password"));
    EXPECT_EQ(std::filesystem::status(ResolvePath(kPasswordKeyFileName)).permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    settings = RecorderSettings();
    Read(IniFile({"[TaskScheduler]", "TsUserPasswordBF=" + stored}));
    EXPECT_EQ(settings.DVR_Password, "Alt Passwort");
    EXPECT_TRUE(env.Errors().empty());
}

TEST_F(RecorderSettingsFileTest, PasswordUnderAnotherKeyReadsAsEmpty) {
    PasswordKey otherKey = kFixtureKey;
    otherKey[15] = 0x99;
    WriteKeyFile(otherKey);
    Read(IniFile({"[TaskScheduler]", "TsUserPasswordBF=ZYqtTInRDIw="}));
    EXPECT_EQ(settings.DVR_Password, "");
    EXPECT_TRUE(env.HasError("Kennwort"));
    for (const std::string& error : env.Errors()) {
        EXPECT_EQ(error.find("geheim"), std::string::npos);
    }
}

TEST_F(RecorderSettingsFileTest, DeletedFilterJobsExpireAndAreWrittenOnlyWhenPresent) {
    Read(IniFile({"[AutoRec]", "DeletedFilterJobs=\"46000,5;3\";\"46400,5;4\";\"kaputt\""}));
    EXPECT_EQ(deletedFilterJobs, (std::vector<std::string>{"46400,5;4"}));
    EXPECT_EQ(Written().ReadString("AutoRec", "DeletedFilterJobs", ""), "\"46400,5;4\"");

    deletedFilterJobs.clear();
    EXPECT_FALSE(Written().ValueExists("AutoRec", "DeletedFilterJobs"));
}

TEST_F(RecorderSettingsFileTest, UnreadableEntriesAreLoggedAndSkipped) {
    Read(IniFile({"[AutoRec]", "Filter2=Krimi;0;x;Tatort", "[Channels]", "ARD=Das Erste", "3=ZDF",
                  "99999999999=Zu groß"}));
    EXPECT_TRUE(env.HasError("Filter 2"));
    EXPECT_TRUE(env.HasError("\"ARD\""));
    EXPECT_TRUE(env.HasError("\"99999999999\""));
    EXPECT_EQ(channels.Lines().size(), 1u);

    // Only defined filters are written; their index stays their key.
    filters[4] = TDvrFilter(fkGeneric, {"0;Tatort"});
    const IniFile written = Written();
    EXPECT_EQ(written.Keys("AutoRec"), (std::vector<std::string>{"IgnoreRepeats", "Filter5"}));
}

TEST_F(RecorderSettingsFileTest, StreamAddressesAndGuideIdsLiveBesideTheChannelTable) {
    Read(IniFile({"[Channels]", "1=Das Erste", "2=ZDF", "[ChannelAddresses]",
                  "1=http://127.0.0.1:8000/ard.ts", "9=http://nobody", "[ChannelGuideIds]",
                  "2=zdf.de", "abc=x"}));
    EXPECT_EQ(channels.AddressOf(1), "http://127.0.0.1:8000/ard.ts");
    EXPECT_EQ(channels.AddressOf(2), "");
    EXPECT_EQ(channels.ChannelNamesByGuideId().at("zdf.de"), "ZDF");
    EXPECT_TRUE(env.HasError("\"9\""));
    EXPECT_TRUE(env.HasError("\"abc\""));

    const IniFile written = Written();
    EXPECT_EQ(written.Keys("Channels"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(written.Keys("ChannelAddresses"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(written.ReadString("ChannelAddresses", "1", ""), "http://127.0.0.1:8000/ard.ts");
    EXPECT_EQ(written.ReadString("ChannelGuideIds", "2", ""), "zdf.de");

    // Without addresses nothing new appears in the file.
    channels.Assign({{5, "arte"}});
    EXPECT_EQ(Written().Sections(), kRecorderSections);
}

TEST_F(RecorderSettingsFileTest, ProgramKindsAreWrittenOnlyOnceChosen) {
    Read(IniFile());
    for (const char* key : {"CaptureKind", "CaptureCommand", "TunerKind", "TunerCommand"})
        EXPECT_FALSE(Written().ValueExists("DVR_SETUP", key)) << key;

    Read(IniFile({"[DVR_SETUP]", "CaptureKind=Command", "CaptureCommand=ffmpeg -i $StreamAddress",
                  "TunerKind=Fenster", "TunerCommand=irsend 'x'"}));
    EXPECT_TRUE(settings.CaptureIsCommand());
    EXPECT_EQ(settings.CaptureCommand, "ffmpeg -i $StreamAddress");
    EXPECT_FALSE(settings.TunerIsCommand());
    EXPECT_EQ(settings.TunerKind, "Window");
    EXPECT_TRUE(env.HasError("TunerKind=Fenster"));
    const IniFile written = Written();
    EXPECT_EQ(written.ReadString("DVR_SETUP", "CaptureKind", ""), "Command");
    EXPECT_EQ(written.ReadString("DVR_SETUP", "TunerCommand", ""), "irsend 'x'");
    EXPECT_FALSE(written.ValueExists("DVR_SETUP", "TunerKind"));
}

TEST_F(RecorderSettingsFileTest, CorruptFileGivesDefaults) {
    const std::string path = env.Dir().File("lino.ini");
    const char binary[] = "\0\x01\n[DVR_SETUP]\nStartEarlier=9\n\xff";
    test::WriteBytes(path, std::string(binary, sizeof(binary) - 1));

    LoadRecorderSettings(path, Data(), hooks, now);

    EXPECT_EQ(settings, RecorderSettings());
    EXPECT_TRUE(env.HasError("ungültig"));
    ASSERT_TRUE(SaveRecorderSettings(path, Data(), hooks));
    IniFile saved;
    ASSERT_TRUE(saved.Load(path));
    EXPECT_EQ(saved.ReadInteger("DVR_SETUP", "StartEarlier", 0), 3);
}

}  // namespace
}  // namespace recolino
