#include "ui/channel_entry_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/dvr_dialog.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"
#include "ui/widget_factory.h"

namespace recolino {

namespace {

constexpr int kErrorSeconds = 20;

QString Tr(const char* key, const char* german) {
    return QString::fromStdString(TL(key, german));
}

}  // namespace

ChannelEntryWindow::ChannelEntryWindow(ChannelTable::Line& entry, QWidget* parent)
    : QDialog(parent), entry_(entry) {
    setWindowTitle(Tr("ChanDef.Txt.ChanAssignment", "Kanalzuweisung"));
    name_ = NewLineEdit("E_Name", this);
    name_->setText(QString::fromStdString(entry.Name));
    number_ = NewLineEdit("E_Number", this);
    number_->setText(QString::number(entry.Number));
    auto* ok = new QPushButton(Tr("ChanDef.Txt.OK", "OK"), this);
    ok->setObjectName(QStringLiteral("B_OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(Tr("ChanDef.Txt.Cancel", "Abbrechen"), this);
    connect(ok, &QPushButton::clicked, this, &ChannelEntryWindow::OKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* fields = new QFormLayout;
    fields->addRow(Tr("ChanDef.Txt.Name", "Name:"), name_);
    fields->addRow(Tr("ChanDef.Txt.Number", "Nummer:"), number_);
    QHBoxLayout* buttons = RightAlignedRow({ok, cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    name_->setMinimumWidth(220);
}

void ChannelEntryWindow::OKClick() {
    const std::string number = number_->text().toStdString();
    if (IsInteger(number)) {
        entry_.Number = StrToIntDef(number, entry_.Number);
    } else {
        DvrError(TL("ChanDef.Error.InvalidChannelNum",
                    "Ungültige Kanalnummer - alter Wert wird beibehalten"),
                 kErrorSeconds, true);
    }
    entry_.Name = Trim(name_->text().toStdString());
    if (entry_.Name.empty()) {
        entry_.Name = IntToStr(entry_.Number);
    }
    accept();
}

}  // namespace recolino
