#include "ui/tf_auto_recording.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>
#include <string>

#include "core/deleted_filter_jobs.h"
#include "core/dvr_job_list.h"
#include "epg/auto_recording.h"
#include "epg/filter_test_support.h"
#include "ui/layout_check.h"
#include "ui/qt_test_app.h"

namespace recolino {
namespace {

using test::At;
using test::InsertRow;
using test::Phrases;

class TfAutoRecordingTest : public ::testing::Test, public test::FilterTestGuide {
  protected:
    TfAutoRecordingTest() {
        test::QtTestApp();
        dvr->Channels.SetChannel(1, "ARD");
        dvr->SetAutoRecording(&autoRecording);
        Store({InsertRow("ARD", At(20, 15), "90", "Tatort", "Ein Fall"),
               InsertRow("ARD", At(22, 0), "30", "Tagesthemen")});
        dvr->Filters[0] = Phrases({{0, "Tatort"}, {4, "ARD"}});
        dvr->Filters[0].Name = "Krimi";
        dvr->Filters[1] = TDvrFilter(fkSql, {"Duration=30"});
        dialog = std::make_unique<TF_AutoRecording>(*dvr, *guide);
        QObject::connect(dialog.get(), &QDialog::finished, [this](int) { ++closed; });
        dialog->FormShow();
    }

    template <class Widget>
    Widget& Find(const char* name) {
        auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    void Click(const char* name) { Find<QPushButton>(name).click(); }
    void Select(int number) {
        auto& list = Find<QTreeWidget>("LV_FilterList");
        list.setCurrentItem(list.topLevelItem(number - 1));
    }
    QString Text(const char* memo) { return Find<QPlainTextEdit>(memo).toPlainText(); }
    /// The hit list's column: 0 the broadcasts, 1 what the check would do with each.
    QStringList Hits(int column = 0) {
        QStringList hits;
        auto& list = Find<QTreeWidget>("LB_Telecasts");
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            hits << list.topLevelItem(i)->text(column);
        return hits;
    }
    std::string LastMessage() {
        return dialogs.Requests().empty() ? "" : dialogs.Requests().back().text;
    }

    TAutoRecording autoRecording{*dvr};
    std::unique_ptr<TF_AutoRecording> dialog;
    int closed = 0;
};

TEST_F(TfAutoRecordingTest, GenericFilterGoesToSqlModeAndBack) {
    EXPECT_EQ(Find<QLineEdit>("E_FilterName").text(), "Krimi");
    Click("B_SqlMode");
    EXPECT_FALSE(Find<QWidget>("GB_SqlQuery").isHidden());
    EXPECT_EQ(Text("M_QueryHead"),
              "SELECT *\nFROM TvProgram\nWHERE (StartDate+StartTime > #12/14/2026 19:00:00#) AND");
    EXPECT_EQ(Text("M_QueryBody"),
              "(Title LIKE '%Tatort%') AND \n(ChannelName LIKE '%ARD%' OR Title LIKE '%ARD%' OR "
              "Description LIKE '%ARD%')");
    EXPECT_EQ(Find<QLabel>("L_QueryTail").text(), "ORDER BY StartDate, StartTime");
    EXPECT_TRUE(Find<QPushButton>("B_NormalMode").isEnabled());
    Click("B_NormalMode");
    EXPECT_TRUE(Find<QWidget>("GB_SqlQuery").isHidden());
    EXPECT_EQ(Find<QComboBox>("CB_SearchType2").currentIndex(), 4);
    EXPECT_EQ(Find<QLineEdit>("E_Phrase2").text(), "ARD");

    Select(2);  // a stored SQL filter
    EXPECT_FALSE(Find<QWidget>("GB_SqlQuery").isHidden());
    EXPECT_EQ(Text("M_QueryBody"), "Duration=30");
    EXPECT_FALSE(Find<QPushButton>("B_NormalMode").isEnabled());
}

TEST_F(TfAutoRecordingTest, TestListsHitsAndDropsPhrasesWithoutSearchType) {
    Click("B_Test");
    EXPECT_EQ(Hits(), QStringList{"14.12.2026 20:15   ARD   Tatort"});
    auto& hitList = Find<QTreeWidget>("LB_Telecasts");
    hitList.setCurrentItem(hitList.topLevelItem(0));
    EXPECT_EQ(Text("M_Description"), "Ein Fall");

    Find<QLineEdit>("E_Phrase3").setText("  Krimi ");
    Click("B_Test");
    EXPECT_EQ(Find<QLineEdit>("E_Phrase3").text(), "");

    Find<QLineEdit>("E_Phrase1").setText("nirgends");
    Click("B_Test");
    EXPECT_EQ(Hits(), QStringList{"Keine Treffer"});
    EXPECT_EQ(dialogs.Requests().size(), 0u);
}

// The test is a dry run of the check: each hit says what the check would do with it now.
TEST_F(TfAutoRecordingTest, EachHitSaysWhatTheCheckWouldDoAndNothingChanges) {
    dvr->Channels.SetChannel(2, "ZDF");
    Store({InsertRow("ARD", At(19, 30), "30", "Sport"),
           InsertRow("Phoenix", At(21, 0), "30", "Doku"),
           InsertRow("ZDF", At(23, 10), "30", "Film"),
           InsertRow("ARD", At(9, 0) + 1, "90", "Tatort", "Ein Fall")});
    const TDateTime early = dvr->Settings.StartEarlier * kOneMinute;
    const TDateTime late = dvr->Settings.StopLater * kOneMinute;
    TDvrJobList& jobs = dvr->JobList();
    ASSERT_GE(jobs.AddJob(1, "1A", "Tagesthemen", At(22, 30) + late, At(22, 0) - early), 0);
    ASSERT_GE(jobs.AddJob(1, "1", "Nachtjob", At(23, 40), At(22, 50)), 0);
    const std::string nightJob = jobs.Job(1).DisplayText();
    dvr->DeletedFilterJobs.push_back(DeletedFilterJobEntry(At(19, 30) - early, 1));
    const std::string jobsBefore = jobs.Job(0).DisplayText() + "|" + nightJob;

    Select(2);
    Find<QPlainTextEdit>("M_QueryBody").setPlainText("Duration > 0");
    Find<QCheckBox>("ChkB_IgnoreRepeats").setChecked(true);
    Click("B_Test");

    const struct {
        const char* hit;
        std::string result;
    } expected[] = {
        {"14.12.2026 19:30   ARD   Sport", "vom Benutzer gelöscht"},
        {"14.12.2026 20:15   ARD   Tatort", "wird Job"},
        {"14.12.2026 21:00   Phoenix   Doku", "Sender ohne Nummer"},
        {"14.12.2026 22:00   ARD   Tagesthemen", "bereits geplant"},
        {"14.12.2026 23:10   ZDF   Film", "kollidiert mit: Nachtjob (" + nightJob + ")"},
        {"15.12.2026 09:00   ARD   Tatort", "Wiederholung von: 14.12.2026 20:15 Tatort"},
    };
    const QStringList hits = Hits();
    const QStringList results = Hits(1);
    ASSERT_EQ(hits.size(), static_cast<int>(std::size(expected))) << hits.join("|").toStdString();
    for (int i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(expected[i].hit);
        EXPECT_EQ(hits[i].toStdString(), expected[i].hit);
        EXPECT_EQ(results[i].toStdString(), expected[i].result);
    }
    ASSERT_EQ(jobs.Count(), 2) << "a dry run plans nothing";
    EXPECT_EQ(jobs.Job(0).DisplayText() + "|" + jobs.Job(1).DisplayText(), jobsBefore);
}

TEST_F(TfAutoRecordingTest, SqlErrorIsShownBeforeApplyAndSwitchesTheFilterOffAfter) {
    Select(2);
    Find<QPlainTextEdit>("M_QueryBody").setPlainText("Duration = = 30");
    ASSERT_TRUE(Find<QPushButton>("B_Apply").isEnabled());
    Click("B_Test");
    EXPECT_EQ(LastMessage().find('['), std::string::npos) << LastMessage();
    EXPECT_NE(LastMessage().find("syntax error"), std::string::npos) << LastMessage();
    EXPECT_TRUE(dvr->Filters[1].Enabled);

    Click("B_Apply");
    Click("B_Test");
    EXPECT_EQ(LastMessage(), "Sql-Error in Filter 2");
    EXPECT_FALSE(dvr->Filters[1].Enabled);
    EXPECT_EQ(Find<QTreeWidget>("LV_FilterList").topLevelItem(1)->checkState(0), Qt::Unchecked);
}

TEST_F(TfAutoRecordingTest, TestSaysWhichLimitStoppedAnSqlFilter) {
    struct Case {
        const char* body;
        const char* message;
    };
    const Case cases[] = {
        {"(WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT count(*) FROM c) "
         "> 0",
         "Sql-Error in Filter 2: Abfrage abgebrochen: Zeitlimit von 1 s überschritten"},
        {"length(randomblob(1000000000)) > 0",
         "Sql-Error in Filter 2: Abfrage abgebrochen: Speicherlimit von 64 MB überschritten"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Select(2);
        Find<QPlainTextEdit>("M_QueryBody").setPlainText(QString::fromUtf8(c.body));
        Click("B_Apply");
        Click("B_Test");
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_FALSE(dvr->Filters[1].Enabled);
    }
}

TEST_F(TfAutoRecordingTest, ApplyingSwitchesTheFilterOnAndCancelThenRunsTheCheck) {
    auto& list = Find<QTreeWidget>("LV_FilterList");
    list.topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(dvr->Filters[0].Enabled);
    Find<QLineEdit>("E_FilterName").setText("Sonntagskrimi");
    emit Find<QLineEdit>("E_FilterName").textEdited("Sonntagskrimi");
    Click("B_Apply");
    EXPECT_EQ(list.topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(list.topLevelItem(0)->text(1), "Sonntagskrimi");
    EXPECT_TRUE(dvr->Filters[0].IsActive());
    EXPECT_TRUE(dialog->JobListNeedsUpdate());
    EXPECT_EQ(dvr->JobList().Count(), 0);

    Click("B_Cancel");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dvr->Filters[0].Name, "Sonntagskrimi");
    ASSERT_EQ(dvr->JobList().Count(), 2);  // filters 1 and 2
    EXPECT_EQ(dvr->JobList().Job(0).JobName, "Tatort");
    EXPECT_EQ(dvr->JobList().Job(0).FilterNumber(), 1);
}

TEST_F(TfAutoRecordingTest, UnappliedChangesAreDiscardedOnlyAfterAsking) {
    emit Find<QLineEdit>("E_Phrase1").textEdited("x");
    dialogs.Answer(platform::mrNo);
    Click("B_Cancel");
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(LastMessage(), "Änderungen verwerfen ?");
    dialogs.Answer(platform::mrYes);
    Click("B_Cancel");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dvr->JobList().Count(), 0);  // nothing was applied: no check
}

TEST_F(TfAutoRecordingTest, ResetIsAChangeThatCancelAsksAboutAndOkApplies) {
    Click("B_Reset");
    EXPECT_TRUE(Find<QPushButton>("B_Apply").isEnabled());
    dialogs.Answer(platform::mrNo);
    Click("B_Cancel");
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(LastMessage(), "Änderungen verwerfen ?");

    Click("B_OK");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dvr->Filters[0].FilterKind, fkUndefined);
    EXPECT_EQ(dvr->Filters[0].Name, "");
    EXPECT_EQ(dvr->Filters[0].Lines.size(), 0u);
}

TEST_F(TfAutoRecordingTest, LayoutShowsEveryControlWhole) {
    Click("B_Test");
    dialog->show();
    QApplication::processEvents();
    test::ExpectTidyLayout(*dialog);
    test::SaveIfAsked(*dialog, "auto_recording.png");
}

}  // namespace
}  // namespace recolino
