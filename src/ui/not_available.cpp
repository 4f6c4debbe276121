#include "ui/not_available.h"

#include <QAction>
#include <QString>
#include <QWidget>

#include "shell/translator.h"

namespace recolino {

namespace {

QString NotAvailableText() {
    return QString::fromStdString(TL("F_Main.Txt.DialogNotAvailable",
                                     "Dieser Dialog ist in dieser Version noch nicht enthalten."));
}

}  // namespace

void MarkNotAvailable(QWidget& widget) {
    widget.setEnabled(false);
    widget.setToolTip(NotAvailableText());
}

void MarkNotAvailable(QAction& action) {
    action.setEnabled(false);
    action.setToolTip(NotAvailableText());
    action.setStatusTip(NotAvailableText());
}

}  // namespace recolino
