#include "ui/tf_dvr_setup.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

#include "core/dvr_job_list.h"
#include "shell/paths.h"
#include "shell/translator.h"
#include "support/temp_dir.h"
#include "ui/ui_test_recorder.h"

namespace recolino {
namespace {

using Calls = std::vector<std::string>;

class DvrSetupTest : public ::testing::Test {
  protected:
    DvrSetupTest() {
        test::WriteBytes(ResolvePath("tv.mdb"), "");
        test::WriteBytes(ResolvePath("nxtvepg"), "");
        dvr->Settings.TVMovieDB = "tv.mdb";
        dvr->Settings.NxTvExeFile = "nxtvepg";
        // Programs chosen before: taking over needs them named.
        dvr->Settings.CaptureSoftware = "recolino-ffmpeg-capture";
        dvr->Settings.TunerSoftware = "tvtime";
        dialog = std::make_unique<TF_DVRSetup>(*dvr, r.mainSettings, r.env.Log(), Hooks());
        dialog->RunFileDialog = [this](QFileDialog& fileDialog) {
            calls.push_back("dialog " + fileDialog.objectName().toStdString());
            return chosenFile;
        };
    }

    SetupHooks Hooks() {
        SetupHooks hooks;
        hooks.databaseAvailable = [this] { return database; };
        hooks.currentGuide = [this] { return guide; };
        hooks.createGuide = [this](GuideKind kind, const std::string& file) {
            calls.push_back("createGuide " + std::to_string(static_cast<int>(kind)) + " " +
                            ExtractFileName(file));
            if (guideFails) {
                throw std::runtime_error("no database");
            }
            guide = {kind, dvr->Settings.TvMovieDirectMode};
        };
        hooks.removeGuide = [this] {
            calls.push_back("removeGuide");
            guide = {};
        };
        hooks.guideSourceChosen = [this](QWidget& over) {
            calls.push_back("guideSourceChosen over " + over.objectName().toStdString());
        };
        hooks.refreshGuide = [this](const std::string& file) {
            calls.push_back("refreshGuide " + ExtractFileName(file));
        };
        hooks.closeCatalogue = [this] { calls.push_back("closeCatalogue"); };
        hooks.setTrayIcon = [this](bool on) { calls.push_back(on ? "tray on" : "tray off"); };
        hooks.translateAll = [this] { calls.push_back("translateAll"); };
        hooks.bootEntries = [this] { return bootEntries; };
        hooks.taskSchedulerReady = [] { return false; };
        hooks.setUpTaskScheduler = [this] {
            calls.push_back("setUpTaskScheduler");
            return taskSchedulerSetUp;
        };
        hooks.cmosProfile.selected = [] { return false; };
        hooks.cmosProfile.openDialog = [this] { calls.push_back("selectCmosProfile"); };
        hooks.editScript = [this](std::string& name) {
            calls.push_back("editScript " + name);
            test::WriteBytes(ResolvePath("scripts/" + savedScript), "press a\r\n");
            name = savedScript;
            return true;
        };
        hooks.saveSettings = [this] {
            calls.push_back("save EPG=" + dvr->Settings.EPG + " RecDB=" + r.mainSettings.RecDBFile);
        };
        return hooks;
    }

    template <typename T>
    T& Get(const char* name) {
        T* child = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    void SetText(const char* edit, const char* text) {
        Get<QLineEdit>(edit).setText(QString::fromUtf8(text));
    }
    void Show() {
        calls.clear();
        dialog->FormShow();
        calls.clear();
    }

    test::UiTestRecorder r;
    std::unique_ptr<TDVR> dvr = r.MakeRecorder();
    bool database = true;
    GuideState guide;
    bool guideFails = false;
    bool taskSchedulerSetUp = false;
    std::vector<platform::BootEntry> bootEntries = {{"gnulinux-simple", "Debian GNU/Linux"},
                                                    {"osprober-win", "Windows 10"}};
    std::string chosenFile;
    std::string savedScript = "Neu.vks";  ///< what the script editor saves
    Calls calls;
    std::unique_ptr<TF_DVRSetup> dialog;
};

TEST_F(DvrSetupTest, TakeOverRunsItsStepsInOrder) {
    guide = {GuideKind::TvMovie, true};
    Show();
    Get<QRadioButton>("RB_NxTvEpg").click();
    SetText("E_RecDB", "data/Archiv.mdb");
    Get<QCheckBox>("ChkB_MinimizeToTray").click();
    const int autostartBefore = r.calls.CountOf("UpdateAutostartEntry");
    Get<QPushButton>("B_Apply").click();

    EXPECT_EQ(calls, (Calls{"closeCatalogue", "tray off", "createGuide 2 EPG.mdb",
                            "refreshGuide EPG.mdb", "save EPG=NxTvEpg RecDB=data/Archiv.mdb",
                            "guideSourceChosen over F_DvrSetup"}));
    EXPECT_EQ(r.calls.CountOf("UpdateAutostartEntry"), autostartBefore + 1)
        << "the autostart entry follows";

    calls.clear();
    Get<QPushButton>("B_Apply").click();
    EXPECT_EQ(calls, (Calls{"refreshGuide EPG.mdb", "save EPG=NxTvEpg RecDB=data/Archiv.mdb"}))
        << "applying again keeps the guide and the catalogue";
}

TEST_F(DvrSetupTest, DirectModeChangeReplacesTheTvMovieGuide) {
    guide = {GuideKind::TvMovie, true};
    Show();
    Get<QCheckBox>("ChkB_TvMovieDirectMode").click();
    Get<QPushButton>("B_Apply").click();
    EXPECT_EQ(calls, (Calls{"createGuide 1 EPG.mdb", "refreshGuide EPG.mdb",
                            "save EPG=TvMovie RecDB=data\\RecDB.mdb"}));
    calls.clear();
    Get<QCheckBox>("ChkB_TvMovieDirectMode").click();
    Get<QPushButton>("B_Apply").click();
    EXPECT_EQ(calls.front(), "createGuide 1 EPG.mdb");
    EXPECT_EQ(calls[1], "refreshGuide tv.mdb") << "a direct-mode guide reads the TV Movie file";
}

TEST_F(DvrSetupTest, AGuideThatCannotBeMadeFallsBackToNoGuide) {
    guideFails = true;
    Show();
    Get<QRadioButton>("RB_TvMovie").click();
    Get<QPushButton>("B_OK").click();
    EXPECT_EQ(calls,
              (Calls{"createGuide 1 EPG.mdb", "removeGuide", "save EPG= RecDB=data\\RecDB.mdb"}));
    EXPECT_TRUE(Get<QRadioButton>("RB_NoEpg").isChecked());
    ASSERT_EQ(r.dialogs.Requests().size(), 1u);
    EXPECT_EQ(r.dialogs.Requests()[0].text,
              "Fehler bei EPG Initialisierung, die Einstellung wurde zurückgesetzt");
    EXPECT_EQ(r.dialogs.Requests()[0].seconds, 20);
}

TEST_F(DvrSetupTest, GuideAndCatalogueControlsFollowTheirChoices) {
    Show();
    EXPECT_TRUE(Get<QRadioButton>("RB_NoEpg").isChecked());
    EXPECT_FALSE(Get<QCheckBox>("ChkB_PassiveUpdateMode").isEnabled());
    EXPECT_FALSE(Get<QLineEdit>("E_TVMovieDataBase").isEnabled());
    Get<QRadioButton>("RB_NxTvEpg").click();
    EXPECT_TRUE(Get<QCheckBox>("ChkB_PassiveUpdateMode").isEnabled());
    EXPECT_TRUE(Get<QLineEdit>("E_NxTvExe").isEnabled());
    EXPECT_FALSE(Get<QLineEdit>("E_TVMovieDataBase").isEnabled());

    // An empty path asks for the file; cancelling chooses no guide.
    SetText("E_TVMovieDataBase", "  ");
    Get<QRadioButton>("RB_TvMovie").click();
    EXPECT_EQ(calls, Calls{"dialog OD_TvMovie"});
    EXPECT_TRUE(Get<QRadioButton>("RB_NoEpg").isChecked());

    auto& catalogue = Get<QCheckBox>("ChkB_EnableRecDB");
    catalogue.setChecked(false);
    EXPECT_FALSE(Get<QLineEdit>("E_RecDB").isEnabled());
    catalogue.setChecked(true);
    EXPECT_TRUE(Get<QLineEdit>("E_RecDB").isEnabled());
    EXPECT_FALSE(Get<QPushButton>("B_DelRawRecPath").isEnabled());
    chosenFile = "/srv/video";
    Get<QPushButton>("B_AddRawRecPath").click();
    Get<QPushButton>("B_AddRawRecPath").click();
    EXPECT_EQ(Get<QListWidget>("LB_RawRecPaths").count(), 1);
    EXPECT_EQ(r.dialogs.Requests().back().text,
              "Dieses Verzeichnis befindet sich bereits in der Liste");
}

TEST_F(DvrSetupTest, EachGuideChoiceEnablesOnlyItsOwnControls) {
    struct Case {
        const char* choice;
        bool tvMovie;
        bool nxTvEpg;
        bool xmlTv;
    };
    const Case cases[] = {
        {"RB_XmlTV", false, false, true},  {"RB_TvMovie", true, false, false},
        {"RB_XmlTV", false, false, true},  {"RB_NxTvEpg", false, true, false},
        {"RB_NoEpg", false, false, false},
    };
    test::WriteBytes(ResolvePath("guide.xml"), "<tv/>");
    dvr->Settings.XmlTvFile = "guide.xml";
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        Get<QRadioButton>(c.choice).click();
        EXPECT_TRUE(Get<QRadioButton>(c.choice).isChecked());
        EXPECT_EQ(Get<QLineEdit>("E_TVMovieDataBase").isEnabled(), c.tvMovie);
        EXPECT_EQ(Get<QLineEdit>("E_NxTvExe").isEnabled(), c.nxTvEpg);
        for (const char* name : {"E_XmlTvFile", "B_BrowseXmlTv", "E_XmlTvGrabber"}) {
            EXPECT_EQ(Get<QWidget>(name).isEnabled(), c.xmlTv) << name;
        }
    }
    EXPECT_TRUE(calls.empty()) << "every file exists: no file dialog";
}

TEST_F(DvrSetupTest, XmlTvFileIsChosenInItsOwnPickerWhenMissing) {
    struct Case {
        const char* name;
        const char* grabber;
        std::string chosen;
        bool pickerOpens;
        const char* checked;
        const char* file;
    };
    const Case cases[] = {
        {"missing file, picked", "", "/srv/tv/guide.xml", true, "RB_XmlTV", "/srv/tv/guide.xml"},
        {"missing file, cancelled", "", "", true, "RB_NoEpg", "later.xml"},
        {"a grabber writes it", "tv_grab_eu --days 2", "", false, "RB_XmlTV", "later.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show();
        SetText("E_XmlTvFile", " later.xml ");
        SetText("E_XmlTvGrabber", c.grabber);
        chosenFile = c.chosen;
        Get<QRadioButton>("RB_XmlTV").click();
        EXPECT_EQ(calls, c.pickerOpens ? Calls{"dialog OD_XmlTv"} : Calls{});
        EXPECT_TRUE(Get<QRadioButton>(c.checked).isChecked());
        EXPECT_EQ(Get<QLineEdit>("E_XmlTvFile").text().toStdString(), c.file);
    }
    calls.clear();
    chosenFile = "/srv/tv/other.xml";
    Get<QPushButton>("B_BrowseXmlTv").click();
    EXPECT_EQ(calls, Calls{"dialog OD_XmlTv"});
    EXPECT_EQ(Get<QLineEdit>("E_XmlTvFile").text().toStdString(), "/srv/tv/other.xml");
    EXPECT_TRUE(dialog->findChildren<QFileDialog*>(QStringLiteral("OD_XmlTv")).isEmpty())
        << "the picker is made for each use only";
}

TEST_F(DvrSetupTest, ProgramPickersAreTitledByWhatTheyPick) {
    struct Case {
        const char* button;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {"B_BrowseCapSoft", "Aufnahmeprogramm wählen", "Choose the capture program"},
        {"B_BrowseTuner", "Tuner-Programm wählen", "Choose the tuner program"},
        {"B_BrowseNxTv", "nxtvepg-Programm wählen", "Choose the nxtvepg program"},
    };
    std::string title;
    dialog->RunFileDialog = [&title](QFileDialog& fileDialog) {
        title = fileDialog.windowTitle().toStdString();
        return std::string();
    };
    Show();
    Get<QRadioButton>("RB_NxTvEpg").click();  // its program exists: no picker yet
    for (const bool english : {false, true}) {
        SetLanguageFile(english ? std::string(RECOLINO_SOURCE_DIR) + "/language/English.lng"
                                : std::string());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.button);
            title.clear();
            Get<QPushButton>(c.button).click();
            EXPECT_EQ(title, english ? c.english : c.german);
        }
    }
    SetLanguageFile("");
}

TEST_F(DvrSetupTest, XmlTvEntriesAreShownAndTakenOverWithTheGuide) {
    test::WriteBytes(ResolvePath("guide.xml"), "<tv/>");
    dvr->Settings.XmlTvFile = "guide.xml";
    dvr->Settings.XmlTvGrabber = "tv_grab_de --days 3";
    guide = {GuideKind::XmlTv, false};
    Show();
    EXPECT_TRUE(Get<QRadioButton>("RB_XmlTV").isChecked());
    EXPECT_TRUE(Get<QRadioButton>("RB_XmlTV").isEnabled());
    EXPECT_EQ(Get<QLineEdit>("E_XmlTvFile").text().toStdString(), "guide.xml");
    EXPECT_EQ(Get<QLineEdit>("E_XmlTvGrabber").text().toStdString(), "tv_grab_de --days 3");

    // Switching to another source and back makes an XMLTV guide again.
    Get<QRadioButton>("RB_NoEpg").click();
    Get<QPushButton>("B_Apply").click();
    EXPECT_EQ(dvr->Settings.EPG, "");
    calls.clear();
    Get<QRadioButton>("RB_XmlTV").click();
    SetText("E_XmlTvFile", " /srv/tv/guide.xml ");
    SetText("E_XmlTvGrabber", "tv_grab_eu --output /srv/tv/guide.xml");
    Get<QPushButton>("B_OK").click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(calls,
              (Calls{"createGuide 3 EPG.mdb", "refreshGuide EPG.mdb",
                     "save EPG=XmlTv RecDB=data\\RecDB.mdb", "guideSourceChosen over F_DvrSetup"}));
    EXPECT_EQ(dvr->Settings.XmlTvFile, "/srv/tv/guide.xml");
    EXPECT_EQ(dvr->Settings.XmlTvGrabber, "tv_grab_eu --output /srv/tv/guide.xml");

    // Shown again, the dialog reads back what it stored.
    Show();
    EXPECT_TRUE(Get<QRadioButton>("RB_XmlTV").isChecked());
    EXPECT_EQ(Get<QLineEdit>("E_XmlTvFile").text().toStdString(), "/srv/tv/guide.xml");
    EXPECT_EQ(Get<QLineEdit>("E_XmlTvGrabber").text().toStdString(),
              "tv_grab_eu --output /srv/tv/guide.xml");
}

TEST_F(DvrSetupTest, WithoutDatabaseDriverGuidesAndCatalogueAreOffWithAWarning) {
    database = false;
    r.mainSettings.RecDBEnabled = true;
    Show();
    EXPECT_FALSE(Get<QRadioButton>("RB_TvMovie").isEnabled());
    EXPECT_FALSE(Get<QRadioButton>("RB_NxTvEpg").isEnabled());
    EXPECT_FALSE(Get<QRadioButton>("RB_XmlTV").isEnabled());
    EXPECT_FALSE(Get<QGroupBox>("GB_RecDB").isEnabled());
    EXPECT_FALSE(Get<QCheckBox>("ChkB_EnableRecDB").isChecked());
    ASSERT_FALSE(r.dialogs.Requests().empty());
    EXPECT_EQ(r.dialogs.Requests().back().kind, platform::DialogKind::Warning);
    EXPECT_EQ(r.dialogs.Requests().back().seconds, 20);
}

TEST_F(DvrSetupTest, DefaultFlagRules) {
    struct Case {
        const char* name;
        std::vector<platform::BootEntry> entries;
        int primary;
        int secondary;
        bool restart;
        bool secondaryEnabled;
    };
    const Case cases[] = {
        {"two systems, restart", bootEntries, 0, 1, true, true},
        {"same system twice", bootEntries, 1, 1, true, false},
        {"no restart", bootEntries, 0, 1, false, false},
        {"one system only", {bootEntries[0]}, 0, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bootEntries = c.entries;
        Show();
        Get<QComboBox>("CB_PrimaryOS").setCurrentIndex(c.primary);
        Get<QComboBox>("CB_SecondaryOS").setCurrentIndex(c.secondary);
        Get<QCheckBox>("ChkB_FlagRestart").setChecked(c.restart);
        EXPECT_EQ(Get<QCheckBox>("ChkB_FlagSecondaryOS").isEnabled(), c.secondaryEnabled);
    }

    Get<QCheckBox>("ChkB_FlagRestart").setChecked(false);
    Get<QCheckBox>("ChkB_FlagReactivate").click();
    EXPECT_FALSE(Get<QCheckBox>("ChkB_FlagReactivate").isChecked()) << "still not set up";
    taskSchedulerSetUp = true;
    Get<QCheckBox>("ChkB_FlagReactivate").click();
    EXPECT_TRUE(Get<QCheckBox>("ChkB_FlagRestart").isChecked());
    EXPECT_TRUE(Get<QCheckBox>("ChkB_FlagShutdown").isChecked());
    Get<QCheckBox>("ChkB_FlagBios").click();
    EXPECT_FALSE(Get<QCheckBox>("ChkB_FlagBios").isChecked());
    EXPECT_EQ(calls, (Calls{"setUpTaskScheduler", "setUpTaskScheduler", "selectCmosProfile"}));

    Get<QPushButton>("B_Apply").click();
    EXPECT_EQ(dvr->Settings.DefaultJobFlags, "rbs");
    EXPECT_EQ(dvr->JobList().DefaultFlags, "rbs");
}

TEST_F(DvrSetupTest, RefusedEntriesChangeNothing) {
    using Entries = std::vector<std::pair<const char*, const char*>>;
    struct Case {
        const char* name;
        const char* guide;  ///< the guide chosen first, if any
        Entries entries;    ///< edit and text
        const char* message;
    };
    test::WriteBytes(ResolvePath("not-a-folder"), "");
    const char* const xmlTvMissing =
        "Die XMLTV-Datei \"gone.xml\" wurde nicht gefunden, und es ist kein Grabber-Befehl "
        "eingetragen, der sie schreibt.";
    const Case cases[] = {
        {"hint time not a number",
         nullptr,
         {{"E_CTimeStartRecording", "fünf"}},
         "Hinweis vor Aufnahmestart"},
        {"negative hint time", nullptr, {{"E_CTimeShutDown", "-3"}}, "Neustart:"},
        {"log file in a missing folder",
         nullptr,
         {{"E_Logfile", "not-a-folder/lino.log"}},
         "kann nicht geschrieben werden"},
        {"no capture program", nullptr, {{"E_CapSoft", "  "}}, "Capture Software"},
        {"XMLTV: no file, no grabber",
         "RB_XmlTV",
         {{"E_XmlTvFile", ""}},
         "Bitte einen Pfad angeben: XMLTV-Datei"},
        {"XMLTV: no file, a grabber",
         "RB_XmlTV",
         {{"E_XmlTvFile", " "}, {"E_XmlTvGrabber", "tv_grab_eu"}},
         "Bitte einen Pfad angeben: XMLTV-Datei"},
        {"XMLTV: missing file, no grabber",
         "RB_XmlTV",
         {{"E_XmlTvFile", "gone.xml"}, {"E_XmlTvGrabber", "  "}},
         xmlTvMissing},
    };
    chosenFile = "picked.xml";  // when choosing the guide asks for its file
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show();
        if (c.guide != nullptr) {
            Get<QRadioButton>(c.guide).click();
            calls.clear();
        }
        r.dialogs.ClearRequests();
        for (const auto& [edit, text] : c.entries) {
            SetText(edit, text);
        }
        Get<QCheckBox>("ChkB_MinimizeToTray").click();
        Get<QPushButton>("B_OK").click();
        EXPECT_TRUE(calls.empty()) << "nothing taken over, nothing saved";
        EXPECT_TRUE(r.mainSettings.TrayMode);
        EXPECT_EQ(dvr->Settings.EPG, "");
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        ASSERT_EQ(r.dialogs.Requests().size(), 1u);
        EXPECT_NE(r.dialogs.Requests()[0].text.find(c.message), std::string::npos)
            << r.dialogs.Requests()[0].text;
    }
}

TEST_F(DvrSetupTest, EmptyLogFileBecomesTheDefaultAndValuesAreStored) {
    Show();
    SetText("E_Logfile", "");
    SetText("E_CTimeShutDown", "25");
    Get<QComboBox>("CB_StartEarlier").setEditText(QStringLiteral("8"));
    Get<QCheckBox>("Chkb_DontUseTunerSoft").click();
    EXPECT_FALSE(dvr->Settings.UseTunerSoftware) << "taken over at once";
    EXPECT_FALSE(Get<QLineEdit>("E_Tuner").isEnabled());
    Get<QComboBox>("CB_SecondaryOS").setCurrentIndex(1);
    Get<QPushButton>("B_Apply").click();
    EXPECT_EQ(r.env.Log().LogFile(), ".\\lino.log");
    EXPECT_EQ(dvr->Settings.WaitShutdown, 25);
    EXPECT_EQ(dvr->Settings.WaitHibernate, 25);
    EXPECT_EQ(dvr->Settings.StartEarlier, 8);
    EXPECT_EQ(dvr->Settings.SecondaryOS, "osprober-win");
}

TEST_F(DvrSetupTest, SavingAScriptChangesOnlyTheChoiceOfItsOwnBox) {
    ForceDirectories(ResolvePath("scripts"));
    test::WriteBytes(ResolvePath("scripts/Aufnahme.vks"), "type $CaptureFileName\r\n");
    dvr->Settings.DefaultTunerScript = "Fehlt.vks";  // no file: the built-in script
    dvr->Settings.DefaultCaptureScript = "aufnahme.vks";
    Show();
    auto& tuner = Get<QComboBox>("CB_TunerScript");
    auto& capture = Get<QComboBox>("CB_CaptureScript");
    EXPECT_EQ(tuner.currentIndex(), -1);
    EXPECT_EQ(capture.currentText(), QStringLiteral("Aufnahme.vks"));

    Get<QPushButton>("B_EditCaptureScript").click();
    EXPECT_EQ(calls, Calls{"editScript Aufnahme.vks"});
    EXPECT_EQ(tuner.currentIndex(), -1);
    EXPECT_EQ(capture.currentText(), QStringLiteral("Neu.vks"));

    savedScript = "Sender.vks";
    Get<QPushButton>("B_EditTunerScript").click();
    EXPECT_EQ(tuner.currentText(), QStringLiteral("Sender.vks"));
    EXPECT_EQ(capture.currentText(), QStringLiteral("Neu.vks"));
    Get<QPushButton>("B_Apply").click();
    EXPECT_EQ(dvr->Settings.DefaultTunerScript, "Sender.vks");
    EXPECT_EQ(dvr->Settings.DefaultCaptureScript, "Neu.vks");
}

TEST_F(DvrSetupTest, LanguageBoxSwitchesAtOnceAndCancelRestoresIt) {
    ForceDirectories(ResolvePath("language"));
    test::WriteBytes(ResolvePath("language/english.lng"), ";English\r\n[Misc]\r\n");
    Show();
    auto& language = Get<QComboBox>("CB_Language");
    ASSERT_EQ(language.currentText(), QStringLiteral("Deutsch"));
    Get<QComboBox>("CB_AutoStart").setCurrentIndex(2);
    language.setCurrentIndex(language.findText(QStringLiteral("English")));
    emit language.activated(language.currentIndex());
    EXPECT_EQ(calls, Calls{"translateAll"});
    EXPECT_EQ(LanguageFile(), "language\\english.lng");
    EXPECT_EQ(Get<QComboBox>("CB_AutoStart").currentIndex(), 2);

    Get<QPushButton>("B_Abort").click();
    EXPECT_EQ(calls, (Calls{"translateAll", "translateAll"}));
    EXPECT_EQ(LanguageFile(), "");
}

}  // namespace
}  // namespace recolino
