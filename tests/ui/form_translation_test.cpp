#include "ui/form_translation.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <memory>

#include "shell/translator.h"
#include "support/temp_dir.h"
#include "ui/file_dialogs.h"
#include "ui/qt_test_app.h"

namespace recolino {
namespace {

template <typename T, typename Parent>
T* Add(Parent* parent, const char* name, int tag = 0) {
    T* object = new T(parent);
    object->setObjectName(QString::fromUtf8(name));
    if (tag != 0) {
        object->setProperty("tag", tag);
    }
    return object;
}

QStringList ComboItems(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) {
        items << combo.itemText(i);
    }
    return items;
}

/// A small designed form with one control of every translated kind.
struct TestForm {
    QDialog form;
    QPushButton* go = Add<QPushButton>(&form, "B_Go");
    QPushButton* unnamed = new QPushButton(QStringLiteral("Ohne Namen"), &form);
    QLabel* status = Add<QLabel>(&form, "L_Status", 2);
    QComboBox* days = Add<QComboBox>(&form, "CB_Days");
    QComboBox* channels = Add<QComboBox>(&form, "CB_Channels", 1);
    QGroupBox* dynamic = Add<QGroupBox>(&form, "GB_Dynamic", 1);
    QPushButton* inner = Add<QPushButton>(dynamic, "B_Inner");
    QGroupBox* kind = Add<QGroupBox>(&form, "RG_Kind");
    QRadioButton* once = new QRadioButton(QStringLiteral("einmalig"), kind);
    QRadioButton* daily = new QRadioButton(QStringLiteral("täglich"), kind);
    QPlainTextEdit* memo = Add<QPlainTextEdit>(&form, "M_Info");
    QTreeWidget* jobs = Add<QTreeWidget>(&form, "LV_Jobs");
    QTabWidget* pages = Add<QTabWidget>(&form, "PC_Pages");
    QWidget* errorPage = Add<QWidget>(static_cast<QWidget*>(nullptr), "TS_Errors");
    QAction* quit = Add<QAction>(&form, "MI_Quit");
    QFileDialog* openScript = Add<QFileDialog>(&form, "OD_Script");
    QDialog* otherForm = Add<QDialog>(&form, "F_Other");
    QPushButton* otherButton = Add<QPushButton>(otherForm, "B_Go");

    TestForm() {
        form.setObjectName(QStringLiteral("F_Test"));
        form.setWindowTitle(QStringLiteral("Testfenster"));
        go->setText(QStringLiteral("Los"));
        status->setText(QStringLiteral("bereit"));
        days->addItems({QStringLiteral("Montag"), QStringLiteral("Dienstag")});
        channels->addItems({QStringLiteral("ARD"), QStringLiteral("ZDF")});
        inner->setText(QStringLiteral("Innen"));
        kind->setTitle(QStringLiteral("Art"));
        memo->setPlainText(QStringLiteral("Zeile eins\nZeile zwei"));
        jobs->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Beginn")});
        pages->addTab(errorPage, QStringLiteral("Fehler"));
        quit->setText(QStringLiteral("&Beenden"));
        openScript->setWindowTitle(QStringLiteral("Skript öffnen"));
        openScript->setNameFilters({QStringLiteral("Skripte (*.vks)")});
        otherButton->setText(QStringLiteral("Anderes"));
    }
};

class FormTranslationTest : public ::testing::Test {
  protected:
    FormTranslationTest() {
        test::WriteBytes(dir_.File("Test.lng"),
                         "Test\r\n"
                         "[F_Test]\r\n"
                         "F_Test.Caption=Test window\r\n"
                         "F_Test.Hint=Form hint\r\n"
                         "F_Test.B_Go.Caption=Go\r\n"
                         "F_Test.B_Go.Hint=Starts*|*now\r\n"
                         "F_Test..Caption=never\r\n"
                         "F_Test.L_Status.Caption=never\r\n"
                         "F_Test.L_Status.Hint=Status hint\r\n"
                         "F_Test.CB_Days.Items[0]=Monday\r\n"
                         "F_Test.CB_Channels.Items[0]=never\r\n"
                         "F_Test.B_Inner.Caption=never\r\n"
                         "F_Test.RG_Kind.Caption=Kind\r\n"
                         "F_Test.RG_Kind.Items[1]=daily\r\n"
                         "F_Test.M_Info.Lines[1]=Line two\r\n"
                         "F_Test.LV_Jobs.Columns[1]=Start\r\n"
                         "F_Test.TS_Errors.Caption=Errors\r\n"
                         "F_Test.MI_Quit.Caption=&Quit\r\n"
                         "F_Test.MI_Quit.Hint=Ends the program\r\n"
                         "F_Test.OD_Script.Title=Open script\r\n"
                         "F_Test.OD_Script.Filter=Scripts (*.vks)|*.vks|All files|*.*\r\n"
                         "F_Test.B_Empty.Caption=\r\n"
                         "[F_Other]\r\n"
                         "F_Other.B_Go.Caption=Other\r\n");
        SetLanguageFile(dir_.File("Test.lng"));
    }
    ~FormTranslationTest() override { SetLanguageFile(""); }

    QApplication& app_ = test::QtTestApp();
    test::TempDir dir_;
};

TEST_F(FormTranslationTest, CaptionsHintsAndListsOfNamedControls) {
    TestForm t;
    TranslateForm(t.form);

    EXPECT_EQ(t.form.windowTitle(), QStringLiteral("Test window"));
    EXPECT_EQ(t.form.toolTip(), QStringLiteral("Form hint"));
    EXPECT_EQ(t.go->text(), QStringLiteral("Go"));
    EXPECT_EQ(t.go->toolTip(), QStringLiteral("Starts\r\nnow"));
    EXPECT_EQ(t.unnamed->text(), QStringLiteral("Ohne Namen"));
    EXPECT_EQ(ComboItems(*t.days), (QStringList{"Monday", "Dienstag"}));
    EXPECT_EQ(t.kind->title(), QStringLiteral("Kind"));
    EXPECT_EQ(t.once->text(), QStringLiteral("einmalig"));
    EXPECT_EQ(t.daily->text(), QStringLiteral("daily"));
    EXPECT_EQ(t.memo->toPlainText(), QStringLiteral("Zeile eins\nLine two"));
    EXPECT_EQ(t.jobs->headerItem()->text(0), QStringLiteral("Name"));
    EXPECT_EQ(t.jobs->headerItem()->text(1), QStringLiteral("Start"));
    EXPECT_EQ(t.pages->tabText(0), QStringLiteral("Errors"));
    EXPECT_EQ(t.quit->text(), QStringLiteral("&Quit"));
    EXPECT_EQ(t.quit->statusTip(), QStringLiteral("Ends the program"));
    EXPECT_EQ(t.openScript->windowTitle(), QStringLiteral("Open script"));
    EXPECT_EQ(t.openScript->nameFilters(), (QStringList{"Scripts (*.vks)", "All files (*.*)"}));
}

TEST_F(FormTranslationTest, TagsAndOtherFormsAreRespected) {
    TestForm t;
    TranslateForm(t.form);

    EXPECT_EQ(t.status->text(), QStringLiteral("bereit"));            // tag 2 keeps the caption ...
    EXPECT_EQ(t.status->toolTip(), QStringLiteral("Status hint"));    // ... not the hint
    EXPECT_EQ(ComboItems(*t.channels), (QStringList{"ARD", "ZDF"}));  // tag 1
    EXPECT_EQ(t.inner->text(), QStringLiteral("Innen"));              // inside a tag-1 box
    EXPECT_EQ(t.otherButton->text(), QStringLiteral("Anderes"));      // another form

    TranslateForm(*t.otherForm);
    EXPECT_EQ(t.otherButton->text(), QStringLiteral("Other"));
}

TEST_F(FormTranslationTest, EmptyTranslationKeepsTheDesignedCaption) {
    TestForm t;
    auto* empty = Add<QPushButton>(&t.form, "B_Empty");
    empty->setText(QStringLiteral("Entwurf"));
    TranslateForm(t.form);
    EXPECT_EQ(empty->text(), QStringLiteral("Entwurf"));
}

TEST_F(FormTranslationTest, AFileDialogMadeOnUseIsTranslatedAsOneTheFormKeeps) {
    QDialog form;
    form.setObjectName(QStringLiteral("F_Test"));
    const std::unique_ptr<QFileDialog> open = MakeFileDialog(
        {"OD_Script", QStringLiteral("Skript öffnen"), {QStringLiteral("Skripte (*.vks)")}}, form);
    EXPECT_EQ(open->parent(), &form);
    EXPECT_EQ(open->windowTitle(), QStringLiteral("Open script"));
    EXPECT_EQ(open->nameFilters(), (QStringList{"Scripts (*.vks)", "All files (*.*)"}));
    EXPECT_EQ(open->fileMode(), QFileDialog::AnyFile);

    const std::unique_ptr<QFileDialog> folder =
        MakeFileDialog({"OD_Folder", QStringLiteral("Ordner"), {}}, form);
    EXPECT_EQ(folder->windowTitle(), QStringLiteral("Ordner")) << "no translation: as designed";
    EXPECT_EQ(folder->fileMode(), QFileDialog::Directory) << "no filters: a folder dialog";
}

TEST_F(FormTranslationTest, AllFormsAreTranslated) {
    TestForm t;
    TranslateAllForms();
    EXPECT_EQ(t.form.windowTitle(), QStringLiteral("Test window"));
    EXPECT_EQ(t.otherButton->text(), QStringLiteral("Other"));
}

}  // namespace
}  // namespace recolino
