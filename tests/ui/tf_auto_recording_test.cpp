#include "ui/tf_auto_recording.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>
#include <string>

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
    QStringList Hits() {
        QStringList hits;
        auto& list = Find<QListWidget>("LB_Telecasts");
        for (int i = 0; i < list.count(); ++i)
            hits << list.item(i)->text();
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
    Find<QListWidget>("LB_Telecasts").setCurrentRow(0);
    EXPECT_EQ(Text("M_Description"), "Ein Fall");

    Find<QLineEdit>("E_Phrase3").setText("  Krimi ");
    Click("B_Test");
    EXPECT_EQ(Find<QLineEdit>("E_Phrase3").text(), "");

    Find<QLineEdit>("E_Phrase1").setText("nirgends");
    Click("B_Test");
    EXPECT_EQ(Hits(), QStringList{"Keine Treffer"});
    EXPECT_EQ(dialogs.Requests().size(), 0u);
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
