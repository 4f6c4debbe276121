#include "ui/broadcast_description_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/translator.h"
#include "ui/broadcast_source.h"

namespace recolino {

namespace {

constexpr int kWidth = 580;
constexpr int kHeight = 435;
constexpr int kTextPointSize = 12;

QPlainTextEdit* DescriptionMemo(const Broadcast& broadcast, QWidget* parent) {
    auto* memo = new QPlainTextEdit(QString::fromStdString(broadcast.Description), parent);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = memo->font();
    font.setPointSize(kTextPointSize);
    memo->setFont(font);
    return memo;
}

QDialogButtonBox* RecordOrCancel(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QString::fromStdString(TL("F_EditJob.Txt.Record", "&Aufnehmen")),
                       QDialogButtonBox::AcceptRole);
    buttons->addButton(QString::fromStdString(TL("F_Editjob.Txt.Cancel", "Ab&brechen")),
                       QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace

bool ShowBroadcastDescription(QWidget* parent, const Broadcast& broadcast) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QString::fromStdString(broadcast.Title));
    dialog.resize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(DescriptionMemo(broadcast, &dialog));
    layout->addWidget(RecordOrCancel(dialog));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace recolino
