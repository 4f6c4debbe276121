#include "ui/tf_dvr_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/dvr_dialog.h"
#include "ui/form_translation.h"

namespace recolino {
namespace {

using platform::DialogButton;
using platform::DialogKind;

constexpr int kButtonWidth = 88;   ///< pixels
constexpr int kButtonHeight = 26;  ///< pixels
constexpr int kButtonGap = 8;      ///< pixels between buttons and between rows
constexpr int kPanelWidth = 400;   ///< pixels; the message wraps to the same width
constexpr int kIconSize = 32;      ///< pixels
constexpr int kTickMilliseconds = 1000;

/// The buttons from right to left, the order in which they are placed.
struct ButtonDesign {
    DialogButton button;
    const char* name;
    const char* caption;
};
constexpr ButtonDesign kButtonDesigns[] = {
    {platform::mbHelp, "B_Help", "&Hilfe"},
    {platform::mbIgnore, "B_Ignore", "Ignorieren"},
    {platform::mbRetry, "B_Retry", "Wiederholen"},
    {platform::mbAbort, "B_Abort", "Abbruch"},
    {platform::mbCancel, "B_Cancel", "Abbrechen"},
    {platform::mbOK, "B_OK", "OK"},
    {platform::mbNo, "B_No", "Nein"},
    {platform::mbYes, "B_Yes", "Ja"},
};

QStyle::StandardPixmap IconOfKind(DialogKind kind) {
    switch (kind) {
        case DialogKind::Warning:
            return QStyle::SP_MessageBoxWarning;
        case DialogKind::Error:
            return QStyle::SP_MessageBoxCritical;
        case DialogKind::Information:
            return QStyle::SP_MessageBoxInformation;
        case DialogKind::Confirmation:
        case DialogKind::Plain:
            break;
    }
    return QStyle::SP_MessageBoxQuestion;
}

int RowsFor(int buttonCount, int perRow) {
    return (buttonCount + perRow - 1) / perRow;
}

}  // namespace

TF_DvrDialog::TF_DvrDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_DvrDialog"));
    setProperty("tag", form_tag::kKeepCaption);  // the title is set per message
    setWindowFlag(Qt::WindowStaysOnTopHint);
    CreateControls();
    connect(this, &QDialog::finished, delayTimer_, &QTimer::stop);
}

void TF_DvrDialog::CreateControls() {
    dlgIcon_ = new QLabel(this);
    dlgIcon_->setObjectName(QStringLiteral("Img_DlgIcon"));
    dlgIcon_->setFixedSize(kIconSize, kIconSize);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("L_Message"));
    message_->setProperty("tag", form_tag::kSkip);
    message_->setWordWrap(true);
    message_->setFixedWidth(kPanelWidth - kIconSize - kButtonGap);

    defaultAction_ = new QGroupBox(this);
    defaultAction_->setObjectName(QStringLiteral("GB_DefaultAction"));
    defaultAction_->setProperty("tag", form_tag::kKeepCaption);
    countDown_ = new QLabel(defaultAction_);
    countDown_->setObjectName(QStringLiteral("L_CountDown"));
    countDown_->setProperty("tag", form_tag::kSkip);
    auto* stop = new QPushButton(QStringLiteral("Stop"), defaultAction_);
    stop->setObjectName(QStringLiteral("B_Stop"));
    stop->setAutoDefault(false);
    connect(stop, &QPushButton::clicked, this, &TF_DvrDialog::B_StopClick);
    auto* countRow = new QHBoxLayout(defaultAction_);
    countRow->addWidget(countDown_);
    countRow->addWidget(new QLabel(QStringLiteral("s"), defaultAction_));
    countRow->addStretch();
    countRow->addWidget(stop);

    buttonPanel_ = new QWidget(this);
    for (const ButtonDesign& design : kButtonDesigns) {
        buttons_.push_back({design.button, AddButton(design.button, design.name, design.caption)});
    }

    delayTimer_ = new QTimer(this);
    delayTimer_->setObjectName(QStringLiteral("DelayTimer"));
    delayTimer_->setInterval(kTickMilliseconds);
    connect(delayTimer_, &QTimer::timeout, this, &TF_DvrDialog::DelayTimerTimer);

    auto* messageRow = new QHBoxLayout;
    messageRow->addWidget(dlgIcon_, 0, Qt::AlignTop);
    messageRow->addWidget(message_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(messageRow);
    layout->addWidget(defaultAction_);
    layout->addWidget(buttonPanel_);
}

QPushButton* TF_DvrDialog::AddButton(DialogButton button, const char* name, const char* caption) {
    auto* widget = new QPushButton(QString::fromUtf8(caption), buttonPanel_);
    widget->setObjectName(QString::fromUtf8(name));
    widget->setFixedSize(kButtonWidth, kButtonHeight);
    widget->hide();
    if (button == platform::mbAbort) {
        connect(widget, &QPushButton::clicked, this, &TF_DvrDialog::B_AbortClick);
    } else if (button == platform::mbHelp) {
        connect(widget, &QPushButton::clicked, this, &TF_DvrDialog::B_HelpClick);
    } else {
        connect(widget, &QPushButton::clicked, this,
                [this, button] { done(platform::ResultOfButton(button)); });
    }
    return widget;
}

void TF_DvrDialog::Prepare(const platform::MessageRequest& request) {
    message_->setText(QString::fromStdString(request.text));
    ShowIcon(request.kind);
    SetTitle(request.kind);
    PlaceButtons(request.buttons);
    defaultButton_ = ButtonFor(request.defaultButton);
    if (defaultButton_ != nullptr && !defaultButton_->isHidden()) {
        defaultButton_->setDefault(true);
    }
    sound_ = request.sound;
    StartCountDown(request.seconds);
}

void TF_DvrDialog::ShowIcon(DialogKind kind) {
    dlgIcon_->setVisible(kind != DialogKind::Plain);
    dlgIcon_->setPixmap(style()->standardIcon(IconOfKind(kind)).pixmap(kIconSize, kIconSize));
}

void TF_DvrDialog::SetTitle(DialogKind kind) {
    QString title = QGuiApplication::applicationDisplayName();
    const std::string word = DialogKindWord(kind);
    if (!word.empty()) {
        title += QStringLiteral(" - ") + QString::fromStdString(word);
    }
    setWindowTitle(title);
}

/// Right-aligned rows, filled right to left in the design order; a lone button is centred.
void TF_DvrDialog::PlaceButtons(platform::DialogButtons requested) {
    std::vector<QPushButton*> placed;
    for (const ButtonSlot& slot : buttons_) {
        const bool wanted = (requested & slot.button) != 0;
        slot.widget->setVisible(wanted);
        if (wanted) {
            placed.push_back(slot.widget);
        }
    }
    const int perRow = (kPanelWidth + kButtonGap) / (kButtonWidth + kButtonGap);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const int column = static_cast<int>(i) % perRow;
        const int row = static_cast<int>(i) / perRow;
        placed[i]->move(kPanelWidth - (column + 1) * kButtonWidth - column * kButtonGap,
                        row * (kButtonHeight + kButtonGap));
    }
    if (placed.size() == 1) {
        placed.front()->move((kPanelWidth - kButtonWidth) / 2, 0);
    }
    const int rows = RowsFor(static_cast<int>(placed.size()), perRow);
    buttonPanel_->setFixedSize(kPanelWidth,
                               std::max(0, rows * (kButtonHeight + kButtonGap) - kButtonGap));
}

void TF_DvrDialog::StartCountDown(int seconds) {
    defaultAction_->setVisible(seconds > 0);
    if (seconds <= 0) {
        delayTimer_->stop();
        return;
    }
    const QString caption = defaultButton_ != nullptr ? defaultButton_->text() : QString();
    defaultAction_->setTitle(caption + QStringLiteral(" in:"));
    countDown_->setNum(seconds);
    delayTimer_->start();
}

QPushButton* TF_DvrDialog::ButtonFor(DialogButton button) const {
    for (const ButtonSlot& slot : buttons_) {
        if (slot.button == button) {
            return slot.widget;
        }
    }
    return nullptr;
}

void TF_DvrDialog::DelayTimerTimer() {
    const int remaining = countDown_->text().toInt();
    if (remaining <= 0) {
        delayTimer_->stop();
        done(platform::mrOk);  // whatever the default button is
        return;
    }
    countDown_->setNum(remaining - 1);
}

void TF_DvrDialog::B_StopClick() {
    defaultAction_->hide();
    delayTimer_->stop();
}

void TF_DvrDialog::B_AbortClick() {
    delayTimer_->stop();
    done(platform::mrAbort);
}

void TF_DvrDialog::B_HelpClick() {
    emit HelpRequested();
}

void TF_DvrDialog::reject() {
    done(platform::mrCancel);
}

void TF_DvrDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (defaultButton_ != nullptr && !defaultButton_->isHidden()) {
        defaultButton_->setFocus();
    }
    if (sound_) {
        QApplication::beep();
    }
    raise();
    activateWindow();
}

}  // namespace recolino
