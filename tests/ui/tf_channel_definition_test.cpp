#include "ui/tf_channel_definition.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/fake/fake_message_dialogs.h"
#include "shell/dvr_dialog.h"
#include "ui/channel_entry_window.h"
#include "ui/qt_test_app.h"

namespace recolino {
namespace {

using Texts = std::vector<std::string>;

class TfChannelDefinitionTest : public ::testing::Test {
  protected:
    TfChannelDefinitionTest() {
        channels.Assign({{1, "Das Erste"}, {3, "Bayerisches Fernsehen Süd"}, {12, "ZDF"}});
        dialog.RunEntryWindow = [this](ChannelEntryWindow& window) {
            proposed.push_back(window.NumberEdit().text().toStdString() + "|" +
                               window.NameEdit().text().toStdString());
            if (typed.empty()) {
                return false;
            }
            window.NumberEdit().setText(QString::fromStdString(typed.front().first));
            window.NameEdit().setText(QString::fromStdString(typed.front().second));
            typed.erase(typed.begin());
            window.OKClick();
            return true;
        };
        dialog.FormShow();
        dialog.show();
    }

    QListWidget& List() { return *dialog.findChild<QListWidget*>(QStringLiteral("LB_Channels")); }
    QPushButton& Button(const char* name) {
        return *dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    Texts Entries() {
        Texts texts;
        for (int row = 0; row < List().count(); ++row) {
            texts.push_back(List().item(row)->text().toStdString());
        }
        return texts;
    }
    void Select(int row) { List().setCurrentRow(row); }
    Texts Table() {
        Texts lines;
        for (const ChannelTable::Line& line : channels.Lines()) {
            lines.push_back(std::to_string(line.Number) + "=" + line.Name);
        }
        return lines;
    }

    QApplication& app = test::QtTestApp();
    platform::FakeMessageDialogs dialogs;
    ScopedMessageDialogs attached{dialogs};
    ChannelTable channels;
    int saves = 0;
    TF_ChannelDefinition dialog{channels, [this] { ++saves; }};
    std::vector<std::pair<std::string, std::string>> typed;  ///< number and name per window
    Texts proposed;
};

TEST_F(TfChannelDefinitionTest, ShowsTheTableSortedAndEnablesEditingOnlyWithASelection) {
    EXPECT_EQ(Entries(), (Texts{"    1               (Das Erste)",
                                "    3               (Bayerisches Fernsehen Süd)",
                                "   12               (ZDF)"}));
    EXPECT_FALSE(Button("B_Edit").isEnabled());
    EXPECT_FALSE(Button("B_Delete").isEnabled());
    Select(1);
    EXPECT_TRUE(Button("B_Edit").isEnabled());
    EXPECT_TRUE(Button("B_Delete").isEnabled());
}

TEST_F(TfChannelDefinitionTest, EntryWindowRulesForNumberAndName) {
    struct Case {
        const char* number;
        const char* name;
        const char* entry;
        bool error;
    };
    const Case cases[] = {
        {"+5", "  Arte  ", "    5               (Arte)", false},
        {"7", "", "    7               (7)", false},
        {"abc", "Kika", "   13               (Kika)", true},  // the proposed number stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        dialogs.ClearRequests();
        dialog.FormShow();
        typed = {{c.number, c.name}};
        Button("B_Add").click();
        const Texts entries = Entries();
        EXPECT_NE(std::find(entries.begin(), entries.end(), c.entry), entries.end());
        ASSERT_EQ(dialogs.Requests().size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(dialogs.Requests()[0].seconds, 20);
            EXPECT_EQ(dialogs.Requests()[0].kind, platform::DialogKind::Error);
        }
    }
}

TEST_F(TfChannelDefinitionTest, NewProposesTheHighestNumberPlusOne) {
    Button("B_Add").click();
    channels.Clear();
    dialog.FormShow();
    Button("B_Add").click();
    EXPECT_EQ(proposed, (Texts{"13|", "0|"}));
}

TEST_F(TfChannelDefinitionTest, TableRoundTripWithUmlautsAndAReusedNumber) {
    // Rename channel 3, move ZDF to 2, add a second 1 (answer No), overwrite 3 (answer Yes).
    Select(1);
    typed = {{"3", "Bayerisches Fernsehen Nord"}};
    Button("B_Edit").click();
    Select(2);
    typed = {{"2", "ZDF"}};
    Button("B_Edit").click();
    dialogs.Answer(platform::mrNo);
    typed = {{"1", "Erstes Österreich"}};
    Button("B_Add").click();
    dialogs.Answer(platform::mrYes);
    typed = {{"3", "Südwest"}};
    Button("B_Add").click();
    EXPECT_EQ(Entries(),
              (Texts{"    1               (Das Erste)", "    1               (Erstes Österreich)",
                     "    2               (ZDF)", "    3               (Südwest)"}));

    Button("B_OK").click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Table(), (Texts{"1=Das Erste", "2=ZDF", "3=Südwest"}))
        << "a number listed twice keeps its first name";
    dialog.FormShow();
    EXPECT_EQ(Entries().size(), 3u);
}

TEST_F(TfChannelDefinitionTest, CancelAsksOnlyAfterANameChanged) {
    Select(0);
    Button("B_Delete").click();
    Button("B_Abbrechen").click();
    EXPECT_TRUE(dialogs.Requests().empty());
    EXPECT_FALSE(dialog.isVisible());

    dialog.FormShow();
    dialog.show();
    Select(0);
    typed = {{"1", "ARD"}};
    Button("B_Edit").click();
    dialogs.Answer(platform::mrNo);
    Button("B_Abbrechen").click();
    EXPECT_TRUE(dialog.isVisible());
    dialogs.Answer(platform::mrYes);
    Button("B_Abbrechen").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialogs.Requests().size(), 2u);
    EXPECT_EQ(channels.ChannelNameOf(1), "Das Erste");
    EXPECT_EQ(saves, 0);
}

}  // namespace
}  // namespace recolino
