#include "ui/tf_channel_definition.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "shell/dvr_dialog.h"
#include "shell/translator.h"
#include "ui/channel_entry_window.h"
#include "ui/widget_factory.h"

namespace recolino {

namespace {

constexpr QSize kFixedSize(430, 420);

ChannelTable::Line LineOf(const QListWidgetItem& item) {
    return ReadChannelDefinition(item.text().toStdString());
}

QString EntryText(const ChannelTable::Line& line) {
    return QString::fromStdString(ChannelDefinitionText(line));
}

bool AskYesNo(const std::string& text) {
    return ShowDvrDialog(text, platform::DialogKind::Confirmation, platform::mbYes | platform::mbNo,
                         platform::mbNo, -1, false) == platform::mrYes;
}

}  // namespace

TF_ChannelDefinition::TF_ChannelDefinition(ChannelTable& channels,
                                           std::function<void()> saveSettings, QWidget* parent)
    : QDialog(parent), channels_(channels), saveSettings_(std::move(saveSettings)) {
    RunEntryWindow = [](ChannelEntryWindow& window) { return window.exec() == Accepted; };
    CreateControls();
}

void TF_ChannelDefinition::CreateControls() {
    setObjectName(QStringLiteral("F_ChannelDefinition"));
    setWindowTitle(QStringLiteral("Kanal Zuweisung"));
    lbChannels_ = new QListWidget(this);
    lbChannels_->setObjectName(QStringLiteral("LB_Channels"));
    lbChannels_->setSortingEnabled(true);
    lbChannels_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* add = NewButton("B_Add", "Neu", this);
    bEdit_ = NewButton("B_Edit", "Ändern", this);
    bDelete_ = NewButton("B_Delete", "Löschen", this);
    auto* ok = NewButton("B_OK", "OK", this);
    auto* cancel = NewButton("B_Abbrechen", "Abbrechen", this);
    connect(lbChannels_, &QListWidget::itemSelectionChanged, this,
            &TF_ChannelDefinition::UpdateButtons);
    connect(lbChannels_, &QListWidget::itemDoubleClicked, this, &TF_ChannelDefinition::B_EditClick);
    connect(add, &QPushButton::clicked, this, &TF_ChannelDefinition::B_AddClick);
    connect(bEdit_, &QPushButton::clicked, this, &TF_ChannelDefinition::B_EditClick);
    connect(bDelete_, &QPushButton::clicked, this, &TF_ChannelDefinition::B_DeleteClick);
    connect(ok, &QPushButton::clicked, this, &TF_ChannelDefinition::B_OKClick);
    connect(cancel, &QPushButton::clicked, this, &TF_ChannelDefinition::B_AbbrechenClick);

    // The name heading stands above the names: after the number's five places, the fifteen
    // blanks and the parenthesis of an entry.
    QLabel* numberHeading = NewLabel("L_Number", "Nummer", this);
    const QFontMetrics entryFont(lbChannels_->font());
    numberHeading->setMinimumWidth(entryFont.horizontalAdvance(QString(21, QLatin1Char(' '))) +
                                   lbChannels_->frameWidth() + 4);
    auto* headings = new QHBoxLayout;
    headings->setSpacing(0);
    headings->addWidget(numberHeading);
    headings->addWidget(NewLabel("L_Name", "Bezeichnung", this), 1);
    auto* editButtons = new QVBoxLayout;
    for (QPushButton* button : {add, bEdit_, bDelete_}) {
        editButtons->addWidget(button);
    }
    editButtons->addStretch();
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(lbChannels_, 1);
    listRow->addLayout(editButtons);
    QHBoxLayout* closeButtons = RightAlignedRow({ok, cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(headings);
    layout->addLayout(listRow, 1);
    layout->addLayout(CreateAddressRow());
    layout->addLayout(closeButtons);
    setFixedSize(kFixedSize);
}

bool TF_ChannelDefinition::Execute() {
    FormShow();
    return exec() == Accepted;
}

void TF_ChannelDefinition::FormShow() {
    setResult(0);
    lbChannels_->clear();
    for (const ChannelListEntry& entry : channels_.FillChannelDefinitions()) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.Text));
        const auto guideId = channels_.GuideIds().find(entry.Channel);
        SetChannelExtras(*item, channels_.AddressOf(entry.Channel),
                         guideId != channels_.GuideIds().end() ? guideId->second : "");
        lbChannels_->addItem(item);
    }
    UpdateButtons();
    ShowAddress();
}

void TF_ChannelDefinition::UpdateButtons() {
    const bool selected =
        lbChannels_->currentItem() != nullptr && !lbChannels_->selectedItems().isEmpty();
    bEdit_->setEnabled(selected);
    bDelete_->setEnabled(selected);
}

bool TF_ChannelDefinition::EditEntry(ChannelTable::Line& entry) {
    ChannelEntryWindow window(entry, this);
    return RunEntryWindow(window);
}

void TF_ChannelDefinition::B_AddClick() {
    int highest = -1;
    for (int row = 0; row < lbChannels_->count(); ++row) {
        highest = std::max(highest, LineOf(*lbChannels_->item(row)).Number);
    }
    ChannelTable::Line entry{highest + 1, {}};
    if (EditEntry(entry)) {
        InsertEntry(entry);
    }
}

void TF_ChannelDefinition::B_EditClick() {
    QListWidgetItem* item = lbChannels_->currentItem();
    if (item == nullptr) {
        return;
    }
    const ChannelTable::Line old = LineOf(*item);
    ChannelTable::Line entry = old;
    if (!EditEntry(entry)) {
        return;
    }
    if (entry.Number == old.Number) {
        item->setText(EntryText(entry));
    } else {
        const std::string address = AddressOf(*item);
        const std::string guideId = GuideIdOf(*item);
        delete lbChannels_->takeItem(lbChannels_->row(item));
        SetChannelExtras(*InsertEntry(entry), address, guideId);
    }
    UpdateButtons();
}

QListWidgetItem* TF_ChannelDefinition::InsertEntry(const ChannelTable::Line& entry) {
    for (int row = 0; row < lbChannels_->count(); ++row) {
        QListWidgetItem* item = lbChannels_->item(row);
        if (LineOf(*item).Number == entry.Number &&
            AskYesNo(
                TL("ChanDef.Msg.NumAlreadyAssigned",
                   "Es existiert bereits eine Zuweisung für diese Nummer - überschreiben ?"))) {
            item->setText(EntryText(entry));
            return item;
        }
    }
    auto* item = new QListWidgetItem(EntryText(entry));
    lbChannels_->addItem(item);
    return item;
}

void TF_ChannelDefinition::B_DeleteClick() {
    if (QListWidgetItem* item = lbChannels_->currentItem()) {
        delete lbChannels_->takeItem(lbChannels_->row(item));
    }
    UpdateButtons();
}

void TF_ChannelDefinition::B_OKClick() {
    std::vector<ChannelTable::Line> lines;
    for (int row = 0; row < lbChannels_->count(); ++row) {
        lines.push_back(LineOf(*lbChannels_->item(row)));
    }
    channels_.Assign(lines);
    WriteAddresses();
    if (saveSettings_) {
        saveSettings_();
    }
    accept();
}

bool TF_ChannelDefinition::NamesChanged() const {
    for (int row = 0; row < lbChannels_->count(); ++row) {
        const ChannelTable::Line line = LineOf(*lbChannels_->item(row));
        if (line.Name != channels_.ChannelNameOf(line.Number)) {
            return true;
        }
    }
    return false;
}

void TF_ChannelDefinition::B_AbbrechenClick() {
    if ((NamesChanged() || AddressesChanged()) &&
        !AskYesNo(
            TL("F_ChannelDefinition.Txt.DiscardChanges", "Änderungen wirklich verwerfen ?"))) {
        return;
    }
    done(Rejected);
}

void TF_ChannelDefinition::reject() {
    B_AbbrechenClick();
}

}  // namespace recolino
