#include "ui/tf_rec_view.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <filesystem>

#include "recdb/file_facts.h"
#include "recdb/recording.h"
#include "shell/translator.h"
#include "support/settings_test_environment.h"
#include "ui/qt_date_time.h"
#include "ui/qt_test_app.h"
#include "ui/ui_test_recorder.h"

namespace recolino {
namespace {

using test::At;

/// The file patterns of a dialog filter "Name (*.a *.b)".
QStringList VideoPatternsOf(const QString& filter) {
    const qsizetype open = filter.indexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    if (open < 0 || close < open)
        return {};
    return filter.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
}

class RecViewTest : public ::testing::Test {
  protected:
    RecViewTest() {
        recording.SetTitle("Tatort");
        recording.SetChannelName("ARD");
        recording.SetRecStart(At(20, 15));
        recording.SetRecEnd(At(21, 45));
        recording.SetStatus(1);
    }
    template <class T>
    T& Find(const char* name) {
        T* found = view.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::string Text(const char* label) { return Find<QLabel>(label).text().toStdString(); }
    TDateTime Shown(const char* date, const char* time) {
        return FromQDate(Find<QDateEdit>(date).date()) + FromQTime(Find<QTimeEdit>(time).time());
    }
    /// A file of that size whose change time lies at the moment.
    std::string File(const char* name, std::size_t bytes, TDateTime changed) const {
        const std::string path = env.Dir().File(name);
        test::WriteBytes(path, "");
        std::filesystem::resize_file(path, bytes);
        std::filesystem::last_write_time(
            path, std::chrono::file_clock::from_sys(std::chrono::system_clock::time_point(
                      std::chrono::seconds(ToUnixSeconds(changed)))));
        return path;
    }

    QApplication& app = test::QtTestApp();
    test::SettingsTestEnvironment env;
    TDateTime now = At(23, 0);
    TF_RecView view{[this] { return now; }};
    TRecording recording;
};

TEST_F(RecViewTest, ShowsTheRecordingWithDurationSizeAndButtonStates) {
    const std::string film = File("Film.avi", 1'000'000, At(21, 50));
    File("Film.00.avi", 500'000, At(21, 40));
    recording.Files().AddFile(film, 1'000'000);
    recording.Files().AddFile(env.Dir().File("Film.00.avi"), 500'000);
    view.Prepare(recording);

    EXPECT_EQ(Text("L_Duration"), "90 Min.");
    EXPECT_EQ(Text("L_Size"), "1,50 MB");
    EXPECT_EQ(Find<QComboBox>("CB_Status").currentText().toStdString(), "fertig");
    EXPECT_NEAR(Shown("DTP_StartDate", "DTP_StartTime"), At(20, 15), kOneSecond / 2);
    EXPECT_NEAR(Shown("DTP_LastChangeDate", "DTP_LastChangeTime"), At(21, 50), kOneSecond / 2);
    EXPECT_EQ(Find<QListWidget>("LB_Files").count(), 2);
    EXPECT_FALSE(Find<QPushButton>("B_DelFileEntry").isEnabled());
    EXPECT_TRUE(Find<QPushButton>("B_DelAllFileEntries").isEnabled());
    Find<QListWidget>("LB_Files").setCurrentRow(1);
    EXPECT_TRUE(Find<QPushButton>("B_DelFileEntry").isEnabled());
    Find<QPushButton>("B_DelFileEntry").click();
    EXPECT_EQ(Text("L_Size"), "1000 kB");
    Find<QPushButton>("B_DelAllFileEntries").click();
    EXPECT_FALSE(Find<QPushButton>("B_DelAllFileEntries").isEnabled());
}

TEST_F(RecViewTest, MissingTimesShowNowAndMissingFilesTheStoredSize) {
    TRecording empty;
    empty.SetStatus(7);
    empty.SetSizekB(999);
    empty.Files().AddFile("/gibt/es/nicht.avi", 5);
    view.Prepare(empty);
    EXPECT_NEAR(Shown("DTP_EndDate", "DTP_EndTime"), now, kOneSecond / 2);
    EXPECT_NEAR(Shown("DTP_LastChangeDate", "DTP_LastChangeTime"), now, kOneSecond / 2);
    EXPECT_EQ(Find<QComboBox>("CB_Status").currentIndex(), -1);
    EXPECT_EQ(Text("L_Size"), "999 kB");
}

TEST_F(RecViewTest, OkWritesTheFieldsAndTakesTheNewestFileTimeAndSize) {
    const std::string later = File("Film.avi", 2'500'000, At(22, 30));
    recording.Files().AddFile(later, 1);
    view.Prepare(recording);
    view.RunFileDialog = [](QFileDialog&) { return std::string("/gibt/es/nicht.avi"); };
    Find<QPushButton>("B_AddFile").click();
    Find<QPushButton>("B_AddFile").click();  // already listed: not again
    Find<QComboBox>("CB_Status").setCurrentIndex(2);
    Find<QDateEdit>("DTP_LastChangeDate").setDate(ToQDate(At(21, 0)));
    Find<QTimeEdit>("DTP_LastChangeTime").setTime(ToQTime(At(21, 0)));
    view.B_OKClick();

    EXPECT_EQ(recording.Status(), 2);
    EXPECT_EQ(recording.Title(), "Tatort");
    ASSERT_EQ(recording.Files().Count(), 2);
    EXPECT_EQ(recording.Files().FileSizeAt(0), 2'500'000);
    EXPECT_EQ(recording.Files().FileSizeAt(1), 0);
    EXPECT_NEAR(recording.LastChange(), At(22, 30), kOneSecond / 2);
    EXPECT_EQ(recording.SizekB(), 2500);
}

TEST_F(RecViewTest, TheVideoFilterOffersTheCaptureKindsOfThisPlatformInEveryLanguage) {
    const std::string languages[] = {"",
                                     std::string(RECOLINO_SOURCE_DIR) + "/language/English.lng"};
    for (const std::string& language : languages) {
        SCOPED_TRACE(language.empty() ? "German" : "English");
        SetLanguageFile(language);
        QStringList filters;
        view.RunFileDialog = [&filters](QFileDialog& dialog) {
            filters = dialog.nameFilters();
            return std::string();
        };
        view.Prepare(recording);
        Find<QPushButton>("B_AddFile").click();

        ASSERT_FALSE(filters.isEmpty());
        const QStringList patterns = VideoPatternsOf(filters.front());
        for (const char* name : {"Film.ts", "Film.mkv", "Film.mp4", "Film.avi", "Film.mpg"}) {
            EXPECT_TRUE(QDir::match(patterns, QString::fromLatin1(name))) << name;
        }
        EXPECT_FALSE(QDir::match(patterns, QStringLiteral("Film.txt")));
    }
    SetLanguageFile("");
}

}  // namespace
}  // namespace recolino
