#include "ui/channel_box.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLocale>
#include <QStringList>

#include "core/channel_table.h"
#include "ui/qt_test_app.h"

namespace recolino {
namespace {

class ChannelBoxTest : public ::testing::Test {
  protected:
    ChannelBoxTest() {
        test::QtTestApp();
        channels.Assign({{1, "Das-Erste"},
                         {2, "ZDF"},
                         {3, "SWR Südwest"},
                         {4, "ProSieben"},
                         {5, "arte"},
                         {6, "ORF 2"},
                         {7, "Österreich 1"},
                         {12, "Ärzte-TV"}});
    }
    ~ChannelBoxTest() override { QLocale::setDefault(QLocale::system()); }

    QStringList Filled(bool namesOnly) {
        QComboBox box;
        FillChannelBox(box, channels, namesOnly);
        QStringList texts;
        for (int i = 0; i < box.count(); ++i) {
            texts << box.itemText(i) + QLatin1Char('=') + box.itemData(i).toString();
        }
        return texts;
    }

    ChannelTable channels;
};

TEST_F(ChannelBoxTest, NamesSortAsTheUsersLanguageDoes) {
    const QStringList german{"arte=5",         "Ärzte-TV=12", "Das-Erste=1",   "ORF 2=6",
                             "Österreich 1=7", "ProSieben=4", "SWR Südwest=3", "ZDF=2"};
    const struct {
        QLocale locale;
        QStringList expected;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), german},
        {QLocale::c(), german},  // no language set: the program's own
        {QLocale(QLocale::Swedish, QLocale::Sweden),
         {"arte=5", "Das-Erste=1", "ORF 2=6", "ProSieben=4", "SWR Südwest=3", "ZDF=2",
          "Ärzte-TV=12", "Österreich 1=7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        EXPECT_EQ(Filled(true), c.expected);
    }
}

TEST_F(ChannelBoxTest, NumberedEntriesStayInNumericOrder) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    channels.SetChannel(0, "");
    const QStringList numbers = Filled(false);
    ASSERT_EQ(numbers.size(), 9);
    EXPECT_EQ(numbers.front(), "    0    -    =0");
    EXPECT_EQ(numbers[7], "    7    -    Österreich 1=7");
    EXPECT_EQ(numbers.back(), "   12    -    Ärzte-TV=12");
}

}  // namespace
}  // namespace recolino
