#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/fake/fake_message_dialogs.h"
#include "shell/dvr_dialog.h"
#include "support/temp_dir.h"
#include "ui/qt_test_app.h"
#include "ui/tf_channel_definition.h"

namespace recolino {
namespace {

using Texts = std::vector<std::string>;

class ChannelAddressesTest : public ::testing::Test {
  protected:
    ChannelAddressesTest() {
        channels.Assign({{1, "Das Erste"}, {3, "BR"}});
        channels.SetAddress(1, "http://old/ard.ts");
        dialog.ChoosePlaylist = [this] { return playlist; };
        dialog.FormShow();
        dialog.show();
    }

    QListWidget& List() { return *dialog.findChild<QListWidget*>(QStringLiteral("LB_Channels")); }
    QLineEdit& Address() { return *dialog.findChild<QLineEdit*>(QStringLiteral("E_Address")); }
    void Click(const char* name) {
        dialog.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
    void Import(const std::string& text) {
        test::WriteBytes(playlist, text);
        Click("B_Import");
    }
    Texts Table() {
        Texts lines;
        for (const ChannelTable::Line& line : channels.Lines())
            lines.push_back(std::to_string(line.Number) + "=" + line.Name + " " +
                            channels.AddressOf(line.Number));
        return lines;
    }

    QApplication& app = test::QtTestApp();
    platform::FakeMessageDialogs dialogs;
    ScopedMessageDialogs attached{dialogs};
    test::TempDir dir;
    std::string playlist = dir.File("tv.m3u");
    ChannelTable channels;
    TF_ChannelDefinition dialog{channels, [] {}};
};

TEST_F(ChannelAddressesTest, AddressOfTheSelectedChannelIsShownEditedAndWrittenOnOk) {
    EXPECT_FALSE(Address().isEnabled());
    List().setCurrentRow(0);
    EXPECT_EQ(Address().text(), "http://old/ard.ts");
    Address().setText(QStringLiteral("udp://@239.0.0.1:1234"));
    emit Address().textEdited(Address().text());
    List().setCurrentRow(1);
    EXPECT_EQ(Address().text(), "");

    Click("B_OK");
    EXPECT_EQ(Table(), (Texts{"1=Das Erste udp://@239.0.0.1:1234", "3=BR "}));
}

TEST_F(ChannelAddressesTest, PlaylistKeepsTakenNumbersUnlessTheUserAgreesAndReportsBadLines) {
    const std::string m3u =
        "#EXTM3U\r\n"
        "#EXTINF:-1 tvg-id=\"daserste.de\" tvg-chno=\"1\",Das Erste HD\r\n"
        "http://new/ard.ts\r\n"
        "#EXTINF:-1 tvg-chno=\"7\" tvg-id=\"arte.de\",arte\r\n"
        "http://new/arte.ts\r\n"
        "#EXTINF:-1 broken\r\n";
    for (bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "replace" : "keep");
        dialog.FormShow();
        dialogs.ClearRequests();
        dialogs.Answer(agree ? platform::mrYes : platform::mrNo);
        Import(m3u);
        ASSERT_EQ(dialogs.Requests().size(), 2u);
        EXPECT_NE(dialogs.Requests()[0].text.find("1 Kanalnummern"), std::string::npos);
        EXPECT_NE(dialogs.Requests()[1].text.find("Zeile 6"), std::string::npos);

        Click("B_OK");
        EXPECT_EQ(Table(), (Texts{agree ? "1=Das Erste HD http://new/ard.ts"
                                        : "1=Das Erste http://old/ard.ts",
                                  "3=BR ", "7=arte http://new/arte.ts"}));
        EXPECT_EQ(channels.ChannelNamesByGuideId().count("daserste.de"), agree ? 1u : 0u);
        EXPECT_EQ(channels.ChannelNamesByGuideId().at("arte.de"), "arte");
        channels.Assign({{1, "Das Erste"}, {3, "BR"}});
        channels.SetAddress(1, "http://old/ard.ts");
    }
}

TEST_F(ChannelAddressesTest, CancelAfterAnAddressChangeAsks) {
    List().setCurrentRow(1);
    Address().setText(QStringLiteral("http://br"));
    emit Address().textEdited(Address().text());
    dialogs.Answer(platform::mrNo);
    Click("B_Abbrechen");
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace recolino
