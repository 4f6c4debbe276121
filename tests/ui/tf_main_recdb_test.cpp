// The main window's recordings catalogue: opening, the scan after a recording run on the
// fakes, the list and the page's commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "core/odbc_init_error.h"
#include "epg/db_connection.h"
#include "recdb/rec_db.h"
#include "support/temp_dir.h"
#include "ui/broadcast_source.h"
#include "ui/tf_main.h"
#include "ui/tf_rec_view.h"
#include "ui/ui_test_recorder.h"

namespace recolino {
namespace {

using test::At;

class OneBroadcastGuide : public BroadcastSource {
  public:
    std::vector<Broadcast> BroadcastsOf(const std::string&, TDateTime) override {
        return {{At(18, 0), At(19, 0), "vorher", "zu früh"},
                {At(19, 5), At(19, 30), "Film", "Ein Kommissar ermittelt."}};
    }
};

class MainWindowRecDbTest : public ::testing::Test {
  protected:
    void Open() {
        window = std::make_unique<TF_Main>(
            MainWindowContext{r.power, r.bios, r.env.Log(), r.mainSettings, r.SettingsPath()},
            r.MakeRecorder());
        window->CreateEvent();
    }
    std::string DbFile() const { return r.env.Dir().File("data/RecDB.mdb"); }
    bool PageVisible() {
        auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PC_Main"));
        return pages->isTabVisible(pages->indexOf(window->findChild<QWidget*>("TS_RawRecs")));
    }
    QTreeWidget& List() { return *window->findChild<QTreeWidget*>(QStringLiteral("LV_Recs")); }
    QPushButton& Button(const char* name) {
        return *window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    std::vector<std::string> Row(int row) {
        std::vector<std::string> texts;
        for (int i = 0; i < 6; ++i) {
            texts.push_back(List().topLevelItem(row)->text(i).toStdString());
        }
        return texts;
    }
    long long StoredRows() const {
        DbConnection reader(DbFile(), DbAccess::ReadOnly);
        DbQuery rows = reader.Query("SELECT COUNT(*) AS N FROM Recordings");
        return rows.Next() ? rows.Field("N").AsInteger() : -1;
    }
    /// The next recording view closes with OK (or Cancel) once it is shown.
    void AnswerRecView(bool ok) {
        QTimer::singleShot(0, window.get(), [this, ok] {
            window->RecView().findChild<QPushButton*>(ok ? "B_OK" : "B_Cancel")->click();
        });
    }
    void SelectRow(int row) {
        List().clearSelection();
        List().topLevelItem(row)->setSelected(true);
    }

    test::UiTestRecorder r;
    std::unique_ptr<TF_Main> window;
};

TEST_F(MainWindowRecDbTest, ARecordingRunOnTheFakesLeavesOneCatalogueRow) {
    const std::string folder = r.env.Dir().File("aufnahmen");
    std::filesystem::create_directories(folder);
    test::WriteBytes(folder + "/Film.avi", std::string(1500, 'x'));
    r.mainSettings.RawRecSearchPaths = {folder};
    Open();
    ASSERT_TRUE(PageVisible());
    OneBroadcastGuide guide;
    window->SetRecordingGuide(&guide);
    TDVR& dvr = window->Dvr();
    dvr.Settings.CaptureFileMask = "$jobname.avi";
    dvr.Channels.SetChannel(1, "ARD");
    ASSERT_GE(dvr.JobList().AddJob(1, "q1", "Film", At(19, 30), At(19, 0)), 0);

    dvr.Tick();
    ASSERT_EQ(dvr.State(), DVR_ST_Recording);
    r.clock.Set(At(19, 31));
    dvr.Tick();

    ASSERT_EQ(window->RecDb()->Count(), 1);
    EXPECT_EQ(StoredRows(), 1);
    const TRecording& recording = window->RecDb()->Recording(0);
    EXPECT_EQ(recording.Description(), "Ein Kommissar ermittelt.");
    EXPECT_EQ(recording.Files().Count(), 1);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Film", "ARD", "Mo., 14.12.26  19:00", "31 Min.",
                                                "unbearbeitet", "2 kB"}));
}

TEST_F(MainWindowRecDbTest, ListShowsUnknownChannelsLongDatesAndSizes) {
    Open();
    TRecDB& catalogue = *window->RecDb();
    TRecording& recording = catalogue.NewRecording();
    recording.SetTitle("Tatort");
    recording.SetRecStart(At(20, 15));
    recording.SetRecEnd(At(21, 45));
    recording.SetSizekB(2'500'000);
    recording.SetStatus(9);
    List().resize(700, 200);
    window->UpdateRecDisplay();
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Tatort", "unbekannt", "Mo., 14.12.2026  20:15:00",
                                                "90 Min.", "9", "2,50 GB"}));
    EXPECT_FALSE(Button("B_EditRec").isEnabled());
    EXPECT_TRUE(Button("B_DelAllRecs").isEnabled());
    SelectRow(0);
    EXPECT_TRUE(Button("B_EditRec").isEnabled());
    EXPECT_TRUE(window->findChild<QAction*>("PMI_DelRec")->isEnabled());
}

TEST_F(MainWindowRecDbTest, PageCommandsAddEditDeleteAndCompact) {
    Open();
    AnswerRecView(false);
    Button("B_AddRecManually").click();
    EXPECT_EQ(window->RecDb()->Count(), 0);
    EXPECT_EQ(StoredRows(), 0);

    AnswerRecView(true);
    Button("B_AddRecManually").click();
    ASSERT_EQ(window->RecDb()->Count(), 1);
    EXPECT_EQ(StoredRows(), 1);
    window->RecDb()->NewRecording().SetTitle("zwei");
    window->UpdateRecDisplay();

    SelectRow(1);
    Button("B_DelRec").click();
    EXPECT_EQ(StoredRows(), 1);
    EXPECT_TRUE(Button("B_CompactRecDB").isEnabled());
    Button("B_CompactRecDB").click();
    EXPECT_FALSE(Button("B_CompactRecDB").isEnabled());
    EXPECT_EQ(List().topLevelItemCount(), 1);

    r.dialogs.Answer(platform::mrNo);
    Button("B_DelAllRecs").click();
    EXPECT_EQ(StoredRows(), 1);
    r.dialogs.Answer(platform::mrYes);
    Button("B_DelAllRecs").click();
    ASSERT_EQ(r.dialogs.Requests().size(), 2U);
    EXPECT_EQ(r.dialogs.Requests()[1].text, "Wirklich alle Einträge löschen ?");
    EXPECT_EQ(StoredRows(), 0);
    EXPECT_EQ(List().topLevelItemCount(), 0);
    EXPECT_FALSE(Button("B_DelAllRecs").isEnabled());
}

TEST_F(MainWindowRecDbTest, SettingsSwitchTheCatalogueOffAndOn) {
    r.mainSettings.RecDBEnabled = false;
    Open();
    EXPECT_FALSE(PageVisible());
    EXPECT_EQ(window->RecDb(), nullptr);

    r.mainSettings.RecDBEnabled = true;
    window->ApplyRecDbSettings();
    EXPECT_TRUE(PageVisible());
    ASSERT_NE(window->RecDb(), nullptr);
    EXPECT_EQ(window->RecDb()->DbFile(), DbFile());

    r.mainSettings.RecDBEnabled = false;
    window->ApplyRecDbSettings();
    EXPECT_FALSE(PageVisible());
    EXPECT_EQ(window->RecDb(), nullptr);
}

TEST_F(MainWindowRecDbTest, AFailedOpenAtStartSwitchesDatabasesOffForTheRun) {
    test::WriteBytes(r.env.Dir().File("kein Ordner"), "x");
    r.mainSettings.RecDBFile = "kein Ordner/RecDB.mdb";
    Open();
    EXPECT_FALSE(PageVisible());
    EXPECT_EQ(window->RecDb(), nullptr);
    EXPECT_FALSE(r.mainSettings.RecDBEnabled);
    EXPECT_FALSE(IsDatabaseUseEnabled());
    EXPECT_TRUE(r.env.HasError("Aufnahmeerfassung in DB wurde deaktiviert"));
}

}  // namespace
}  // namespace recolino
