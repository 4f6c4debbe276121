// The job editor's guide panel: the chosen channel's broadcasts on the start day, and taking
// a broadcast's times and title over with the start-earlier and stop-later margins.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>

#include "core/dvr.h"
#include "shell/format_date_time.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "ui/broadcast_description_dialog.h"
#include "ui/channel_box.h"
#include "ui/tf_edit_job.h"

namespace recolino {

namespace {

constexpr int kGuideDialogWidth = 640;

QString BroadcastLine(const Broadcast& broadcast) {
    return QString::fromStdString(FormatDateTime("hh:mm", broadcast.Start) + "  " +
                                  broadcast.Title);
}

void ShowDescriptionOf(QPlainTextEdit& memo, const Broadcast* broadcast) {
    memo.setPlainText(broadcast != nullptr ? QString::fromStdString(broadcast->Description)
                                           : QString());
}

}  // namespace

void TF_EditJob::ShowGuidePanel(bool visible) {
    gbEpg_->setVisible(visible);
    // The layout keeps every control at the size its text needs; the guide makes the dialog
    // at least 640 pixels wide, without it the dialog shrinks to the job settings.
    adjustSize();
    if (visible) {
        resize(std::max(width(), kGuideDialogWidth), height());
    }
    // A shown dialog changing its width grows or shrinks on its right side only.
    if (isVisible()) {
        CentreOnParentOrScreen();
    }
}

void TF_EditJob::CentreOnParentOrScreen() {
    const QWidget* parent = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QRect area = parent != nullptr && parent->isVisible() ? parent->frameGeometry()
                                                                : screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

void TF_EditJob::RefreshBroadcasts() {
    if (guide_ == nullptr || chkEpgUpdateOnly_->isChecked()) {
        return;
    }
    const std::string channelName =
        context_.dvr.Channels.ChannelNameOf(SelectedChannel(*cbChannel_));
    const TDateTime day = DateOf(Start());
    if (!EqualsIgnoreCase(channelName, shownChannel_) || day != shownDay_ || channelName.empty()) {
        FillBroadcasts(channelName, day);
    }
    SelectBroadcastAt(Start());
    if (followsNow_) {
        TakeOverBroadcast();
    }
}

void TF_EditJob::FillBroadcasts(const std::string& channelName, TDateTime day) {
    broadcasts_ =
        channelName.empty() ? std::vector<Broadcast>{} : guide_->BroadcastsOf(channelName, day);
    shownChannel_ = channelName;
    shownDay_ = day;
    const QSignalBlocker blocker(lbTelecasts_);
    lbTelecasts_->clear();
    for (const Broadcast& broadcast : broadcasts_) {
        lbTelecasts_->addItem(BroadcastLine(broadcast));
    }
}

void TF_EditJob::SelectBroadcastAt(TDateTime start) {
    const auto first = std::find_if(broadcasts_.begin(), broadcasts_.end(), [start](auto& b) {
        return MillisecondsBetween(start, b.Start) >= 0;
    });
    const int row = first == broadcasts_.end() ? -1 : static_cast<int>(first - broadcasts_.begin());
    {
        const QSignalBlocker blocker(lbTelecasts_);
        lbTelecasts_->setCurrentRow(row);
    }
    ShowDescriptionOf(*mDescription_, SelectedBroadcast());
}

void TF_EditJob::BroadcastSelected() {
    ShowDescriptionOf(*mDescription_, SelectedBroadcast());
    if (followsNow_) {
        TakeOverBroadcast();
    }
}

void TF_EditJob::BroadcastActivated() {
    const Broadcast* selected = SelectedBroadcast();
    if (selected == nullptr) {
        return;
    }
    if (selected->Description.empty()) {
        TakeOverBroadcast();
    } else {
        ShowDescriptionWindow();
    }
}

void TF_EditJob::MarginChanged() {
    if (lbTelecasts_->currentRow() > 0) {
        TakeOverBroadcast();
    }
}

void TF_EditJob::TakeOverBroadcast() {
    const Broadcast* selected = SelectedBroadcast();
    if (selected == nullptr) {
        eJobName_->clear();
        return;
    }
    const RecorderSettings& settings = context_.dvr.Settings;
    SetStart(selected->Start - Margin(*cbStartEarlier_, settings.StartEarlier) * kOneMinute);
    SetStop(selected->Stop + Margin(*cbStopLater_, settings.StopLater) * kOneMinute);
    eJobName_->setText(QString::fromStdString(selected->Title));
    ShowDuration(DurationFromStop(Start(), Stop()));
}

void TF_EditJob::ShowDescriptionWindow() {
    const Broadcast* selected = SelectedBroadcast();
    if (selected != nullptr && ShowBroadcastDescription(this, *selected)) {
        TakeOverBroadcast();
        followsNow_ = false;
    }
}

const Broadcast* TF_EditJob::SelectedBroadcast() const {
    const int row = lbTelecasts_->currentRow();
    return row >= 0 && row < static_cast<int>(broadcasts_.size())
               ? &broadcasts_[static_cast<std::size_t>(row)]
               : nullptr;
}

int TF_EditJob::Margin(const QComboBox& box, int fallback) const {
    return StrToIntDef(box.currentText().toStdString(), fallback);
}

}  // namespace recolino
