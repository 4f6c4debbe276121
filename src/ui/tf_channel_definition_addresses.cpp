// The channel dialog's stream addresses, guide ids and playlist import.
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/m3u_playlist.h"
#include "shell/dvr_dialog.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/text_file.h"
#include "shell/translator.h"
#include "ui/file_dialogs.h"
#include "ui/tf_channel_definition.h"
#include "ui/widget_factory.h"

namespace recolino {

namespace {

constexpr int kAddressRole = Qt::UserRole + 1;
constexpr int kGuideIdRole = Qt::UserRole + 2;
constexpr int kMessageSeconds = 20;
constexpr std::size_t kListedProblems = 10;

int NumberOf(const QListWidgetItem& item) {
    return ReadChannelDefinition(item.text().toStdString()).Number;
}

QListWidgetItem* FindNumber(QListWidget& list, int number) {
    for (int row = 0; row < list.count(); ++row) {
        if (NumberOf(*list.item(row)) == number)
            return list.item(row);
    }
    return nullptr;
}

/// One message for all bad lines; a long list is cut.
std::string ProblemsText(const Playlist& playlist) {
    std::string text =
        TL("ChanDef.Msg.PlaylistProblems", "Diese Zeilen der Wiedergabeliste wurden übergangen:");
    for (std::size_t i = 0; i < playlist.Problems.size() && i < kListedProblems; ++i) {
        const PlaylistProblem& problem = playlist.Problems[i];
        text += "*|*" + FormatText(TL("ChanDef.Txt.PlaylistLine", "Zeile %s: %s"),
                                   {IntToStr(problem.Line), problem.Reason});
    }
    if (playlist.Problems.size() > kListedProblems)
        text += "*|*...";
    return text;
}

}  // namespace

void SetChannelExtras(QListWidgetItem& item, const std::string& address,
                      const std::string& guideId) {
    item.setData(kAddressRole, QString::fromStdString(address));
    item.setData(kGuideIdRole, QString::fromStdString(guideId));
    item.setToolTip(QString::fromStdString(address));
}

std::string AddressOf(const QListWidgetItem& item) {
    return item.data(kAddressRole).toString().toStdString();
}

std::string GuideIdOf(const QListWidgetItem& item) {
    return item.data(kGuideIdRole).toString().toStdString();
}

QLayout* TF_ChannelDefinition::CreateAddressRow() {
    eAddress_ = NewLineEdit("E_Address", this);
    SkipTranslation(*eAddress_);
    eAddress_->setPlaceholderText(QStringLiteral("http://..., udp://@239.0.0.1:1234, DVB-Dienst"));
    auto* import = NewButton("B_Import", "M3U importieren...", this);
    ChoosePlaylist = [this] {
        const FileDialogSpec spec{"OD_Playlist",
                                  QStringLiteral("Wiedergabeliste öffnen"),
                                  {QStringLiteral("Wiedergabelisten (*.m3u *.m3u8)"),
                                   QStringLiteral("Alle Dateien (*)")}};
        return RunModalFileDialog(*MakeFileDialog(spec, *this));
    };
    connect(lbChannels_, &QListWidget::itemSelectionChanged, this,
            &TF_ChannelDefinition::ShowAddress);
    connect(eAddress_, &QLineEdit::textEdited, this, &TF_ChannelDefinition::AddressEdited);
    connect(import, &QPushButton::clicked, this, &TF_ChannelDefinition::B_ImportClick);
    auto* row = new QHBoxLayout;
    row->addWidget(NewLabel("L_Address", "Adresse:", this));
    row->addWidget(eAddress_, 1);
    row->addWidget(import);
    return row;
}

void TF_ChannelDefinition::ShowAddress() {
    const QListWidgetItem* item = lbChannels_->currentItem();
    const bool selected = item != nullptr && !lbChannels_->selectedItems().isEmpty();
    eAddress_->setEnabled(selected);
    eAddress_->setText(selected ? QString::fromStdString(AddressOf(*item)) : QString());
}

void TF_ChannelDefinition::AddressEdited() {
    if (QListWidgetItem* item = lbChannels_->currentItem())
        SetChannelExtras(*item, eAddress_->text().trimmed().toStdString(), GuideIdOf(*item));
}

void TF_ChannelDefinition::B_ImportClick() {
    const std::string path = ChoosePlaylist ? ChoosePlaylist() : std::string();
    if (path.empty())
        return;
    const std::optional<std::string> text = ReadBytes(path);
    if (!text) {
        DvrError(FormatText(TL("ChanDef.Error.PlaylistUnreadable",
                               "Wiedergabeliste %s kann nicht gelesen werden"),
                            {path}),
                 kMessageSeconds, true);
        return;
    }
    ImportPlaylist(ReadM3uPlaylist(*text));
}

/// Numbers already in the list keep their entry unless the user agrees, once for all of
/// them, to replace them.
void TF_ChannelDefinition::ImportPlaylist(const Playlist& playlist) {
    int taken = 0;
    for (const PlaylistChannel& channel : playlist.Channels)
        taken += FindNumber(*lbChannels_, channel.Number) != nullptr ? 1 : 0;
    const bool replace =
        taken > 0 &&
        ShowDvrDialog(FormatText(TL("ChanDef.Msg.PlaylistNumbersTaken",
                                    "%s Kanalnummern der Wiedergabeliste sind schon vergeben - "
                                    "ersetzen ?"),
                                 {IntToStr(taken)}),
                      platform::DialogKind::Confirmation, platform::mbYes | platform::mbNo,
                      platform::mbNo, -1, false) == platform::mrYes;
    for (const PlaylistChannel& channel : playlist.Channels) {
        QListWidgetItem* item = FindNumber(*lbChannels_, channel.Number);
        if (item != nullptr && !replace)
            continue;
        const QString text = QString::fromStdString(ChannelDefinitionText(
            {channel.Number, channel.Name.empty() ? IntToStr(channel.Number) : channel.Name}));
        if (item == nullptr) {
            item = new QListWidgetItem(text);
            lbChannels_->addItem(item);
        } else {
            item->setText(text);
        }
        SetChannelExtras(*item, channel.Address, channel.GuideId);
    }
    if (!playlist.Problems.empty())
        DvrWarning(ProblemsText(playlist), kMessageSeconds, true);
    UpdateButtons();
    ShowAddress();
}

bool TF_ChannelDefinition::AddressesChanged() const {
    for (int row = 0; row < lbChannels_->count(); ++row) {
        const QListWidgetItem& item = *lbChannels_->item(row);
        if (AddressOf(item) != channels_.AddressOf(NumberOf(item)))
            return true;
    }
    return false;
}

void TF_ChannelDefinition::WriteAddresses() {
    for (int row = 0; row < lbChannels_->count(); ++row) {
        const QListWidgetItem& item = *lbChannels_->item(row);
        channels_.SetAddress(NumberOf(item), AddressOf(item));
        channels_.SetGuideId(NumberOf(item), GuideIdOf(item));
    }
}

}  // namespace recolino
