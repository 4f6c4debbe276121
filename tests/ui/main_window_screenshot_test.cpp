// Lays the main window and its dialogs out with a few jobs and checks that no control is
// squeezed below the size its text needs or overlaps a neighbour. With RECOLINO_SCREENSHOT_DIR
// set (scripts/screenshot.sh), each is saved there as PNG for a look by eye.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/dvr_job_list.h"
#include "core/new_folder_defaults.h"
#include "platform/fake/fake_cmos_ports.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_registry.h"
#include "power/cmos_access.h"
#include "recdb/rec_db.h"
#include "support/temp_dir.h"
#include "ui/broadcast_source.h"
#include "ui/layout_check.h"
#include "ui/tf_channel_definition.h"
#include "ui/tf_csgui.h"
#include "ui/tf_dvr_setup.h"
#include "ui/tf_edit_job.h"
#include "ui/tf_main.h"
#include "ui/tf_rec_view.h"
#include "ui/tf_script_editor.h"
#include "ui/ui_test_recorder.h"

namespace recolino {
namespace {

using test::At;
using test::ExpectTidyLayout;
using test::SaveIfAsked;

/// The evening's broadcasts on every channel.
class EveningGuide : public BroadcastSource {
  public:
    std::vector<Broadcast> BroadcastsOf(const std::string&, TDateTime) override {
        return {{At(19, 0), At(20, 0), "heute", ""},
                {At(20, 15), At(21, 45), "Tatort", "Ein Kommissar ermittelt in Köln."},
                {At(21, 45), At(22, 15), "Tagesthemen", "Nachrichten"}};
    }
};

class ScreenshotTest : public ::testing::Test {
  protected:
    ScreenshotTest() {
        test::WriteBytes(r.SettingsPath(), "[Settings]\r\n");  // not the first run
        std::unique_ptr<TDVR> dvr = r.MakeRecorder();
        dvr->Channels.SetChannel(1, "ARD");
        dvr->Channels.SetChannel(2, "ZDF");
        dvr->Channels.SetChannel(3, "3sat");
        TDvrJobList& jobs = dvr->JobList();
        jobs.AddJob(1, "s1", "Tatort", At(21, 45), At(20, 15));
        jobs.AddJob(2, "rbs2", "", At(23, 0), At(22, 0));
        jobs.AddJob(3, "C1", "Kulturzeit", At(19, 40, 0, 15), At(19, 20, 0, 15));
        jobs.AddJob(1, "u4", "EPG Update", At(4, 0, 0, 16), At(3, 0, 0, 16));
        SetupHooks setupHooks;
        setupHooks.databaseAvailable = [] { return true; };
        window = std::make_unique<TF_Main>(
            MainWindowContext{r.power, r.bios, r.env.Log(), r.mainSettings, r.SettingsPath(),
                              nullptr, setupHooks},
            std::move(dvr));
        window->CreateEvent();
        r.env.Log().AddError("Job wurde nicht ausgeführt: Mo., 14.12.2026 06:00:00");
        window->resize(820, 560);
        window->show();
        window->ActivateEvent();  // Xvfb has no window manager that would activate it
        QApplication::processEvents();
    }

    test::UiTestRecorder r;
    std::unique_ptr<TF_Main> window;
};

TEST_F(ScreenshotTest, MainWindowLaysOutItsControls) {
    window->UpdateJobListView();
    QApplication::processEvents();
    const QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), window->size());
    ExpectTidyLayout(*window);
    SaveIfAsked(*window, "main_window.png");
}

TEST_F(ScreenshotTest, JobEditorLaysOutItsControls) {
    EveningGuide guide;
    TF_EditJob& editor = window->EditJob();
    editor.SetBroadcastSource(&guide);
    editor.Prepare(window->Dvr().JobList().Job(0), true);
    editor.show();
    QApplication::processEvents();
    ExpectTidyLayout(editor);
    SaveIfAsked(editor, "edit_job.png");
    editor.Finish();
    editor.hide();
    editor.SetBroadcastSource(nullptr);
}

TEST_F(ScreenshotTest, CataloguePageAndRecordingViewLayOutTheirControls) {
    TRecDB& catalogue = *window->RecDb();
    const struct {
        const char* title;
        const char* channel;
        int hour;
        std::int64_t sizekB;
        int status;
    } rows[] = {{"Tatort", "ARD", 20, 2'500'000, 0},
                {"Kulturzeit", "3sat", 19, 1500, 1},
                {"Der Herr der Ringe", "", 22, 999, 3}};
    for (const auto& row : rows) {
        TRecording& recording = catalogue.NewRecording();
        recording.SetTitle(row.title);
        recording.SetChannelName(row.channel);
        recording.SetRecStart(At(row.hour, 15));
        recording.SetRecEnd(At(row.hour + 1, 45));
        recording.SetSizekB(row.sizekB);
        recording.SetStatus(row.status);
        recording.Files().AddFile("/video/" + std::string(row.title) + ".avi", row.sizekB * 1000);
        recording.SetDescription("Ein Kommissar ermittelt in Köln.");
    }
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PC_Main"));
    pages->setCurrentWidget(window->findChild<QWidget*>(QStringLiteral("TS_RawRecs")));
    window->UpdateRecDisplay();
    QApplication::processEvents();
    ExpectTidyLayout(*window);
    SaveIfAsked(*window, "catalogue_page.png");

    TF_RecView& view = window->RecView();
    view.Prepare(catalogue.Recording(0));
    view.show();
    QApplication::processEvents();
    ExpectTidyLayout(view);
    SaveIfAsked(view, "rec_view.png");
    view.hide();
}

TEST_F(ScreenshotTest, CmosDialogLaysOutItsControls) {
    platform::FakeCmosPorts ports;
    ports.driverInstalled = true;
    ports.bytes[85] = 14;
    ports.bytes[86] = 10;
    ports.bytes[87] = 20;
    ports.bytes[90] = 4;
    TCmosAccess cmos(ports, r.clock);
    r.bios.biosName = "Award Modular BIOS v6.00PG";
    r.bios.biosDate = "04/27/05";
    TCmosProfiles& profiles = r.bios.CmosProfiles();
    profiles.List = BuiltInCmosProfiles();
    profiles.List[1].Value = "85,86,87,88,123,124,0,0,90,4";
    ASSERT_TRUE(ParseCmosProfile(profiles.List[1].Value, profiles.Selected));
    profiles.SelectedName = profiles.List[1].Name;

    TF_CSGUI dialog({r.bios, cmos, r.clock, QtUserPrompts()}, window.get());
    dialog.show();
    dialog.findChild<QAbstractButton*>(QStringLiteral("B_currentVals"))->click();
    QApplication::processEvents();
    ExpectTidyLayout(dialog);
    SaveIfAsked(dialog, "cmos_dialog.png");
    dialog.hide();
}

TEST_F(ScreenshotTest, SettingsPagesLayOutTheirControls) {
    TF_DVRSetup& setup = window->DvrSetup();
    setup.FormShow();
    setup.show();
    auto* pages = setup.findChild<QTabWidget*>(QStringLiteral("PC_Setup"));
    ASSERT_NE(pages, nullptr);
    for (int page = 0; page < pages->count(); ++page) {
        SCOPED_TRACE(page);
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        ExpectTidyLayout(setup);
        SaveIfAsked(setup, ("setup_page" + std::to_string(page + 1) + ".png").c_str());
    }

    // The guide page with XMLTV chosen: a named file and a grabber that writes it.
    setup.RunFileDialog = [](QFileDialog&) { return std::string(); };
    setup.findChild<QLineEdit*>(QStringLiteral("E_XmlTvFile"))
        ->setText(QStringLiteral("/home/anna/.xmltv/tv_grab_eu.xml"));
    setup.findChild<QLineEdit*>(QStringLiteral("E_XmlTvGrabber"))
        ->setText(QStringLiteral("tv_grab_eu_dotmedia --days 3"));
    setup.findChild<QAbstractButton*>(QStringLiteral("RB_XmlTV"))->click();
    QApplication::processEvents();
    ExpectTidyLayout(setup);
    SaveIfAsked(setup, "setup_page3_xmltv.png");
    setup.hide();
}

TEST_F(ScreenshotTest, SettingsOfANewFolderShowThisPlatformsDefaults) {
    SetUpNewFolder({RECOLINO_SOURCE_DIR, "/home/anna/Videos"}, window->Dvr().Settings,
                   r.mainSettings);
    TF_DVRSetup& setup = window->DvrSetup();
    setup.FormShow();
    setup.show();
    auto* pages = setup.findChild<QTabWidget*>(QStringLiteral("PC_Setup"));
    ASSERT_NE(pages, nullptr);
    const auto text = [&setup](const char* edit) {
        return setup.findChild<QLineEdit*>(QString::fromLatin1(edit))->text().toStdString();
    };
    EXPECT_NE(text("E_CapSoft").find("recolino-ffmpeg-capture --folder /home/anna/Videos"),
              std::string::npos);
    EXPECT_EQ(text("E_CaptureFileMask"), "yyyy.mm.dd_hh-mm-ss'.ts'");
    EXPECT_EQ(setup.findChild<QComboBox*>(QStringLiteral("CB_CaptureScript"))->currentText(),
              QStringLiteral("ffmpeg capture.vks"));
    EXPECT_TRUE(
        setup.findChild<QAbstractButton*>(QStringLiteral("Chkb_DontUseTunerSoft"))->isChecked());
    const auto* folders = setup.findChild<QListWidget*>(QStringLiteral("LB_RawRecPaths"));
    ASSERT_EQ(folders->count(), 1);
    EXPECT_EQ(folders->item(0)->text(), QStringLiteral("/home/anna/Videos"));
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        ExpectTidyLayout(setup);
        SaveIfAsked(setup, ("new_folder_setup_page" + std::to_string(page + 1) + ".png").c_str());
    }
    setup.hide();
}

TEST_F(ScreenshotTest, ChannelDialogAndScriptEditorLayOutTheirControls) {
    TF_ChannelDefinition& channels = window->ChannelDefinition();
    channels.FormShow();
    channels.show();
    QApplication::processEvents();
    ExpectTidyLayout(channels);
    SaveIfAsked(channels, "channel_dialog.png");
    channels.hide();

    platform::FakeKeyboard keyboard;
    platform::FakeRegistry registry;
    MainWindowCommands commands;
    commands.simulateScript = [&](const std::vector<std::string>& script, const TDvrJob* job) {
        return SimulateKeyScript(script, job, keyboard, registry);
    };
    window->SetCommands(commands);
    TF_ScriptEditor& editor = window->ScriptEditor();
    editor.FormShow("Default Capture Script.vks");
    editor.findChild<QPlainTextEdit*>(QStringLiteral("M_Script"))
        ->setPlainText(QStringLiteral("press F2,300\ntype $CaptureFileName\nprss enter"));
    editor.show();
    editor.B_SimulationClick();
    QApplication::processEvents();
    ExpectTidyLayout(editor);
    SaveIfAsked(editor, "script_editor.png");
    editor.hide();
}

}  // namespace
}  // namespace recolino
