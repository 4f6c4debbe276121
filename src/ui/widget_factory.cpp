#include "ui/widget_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

#include "ui/form_translation.h"

namespace recolino {

namespace {

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

void SkipTranslation(QWidget& widget) {
    widget.setProperty("tag", form_tag::kSkip);
}

QLabel* NewLabel(const char* name, const char* caption, QWidget* parent) {
    return Named(new QLabel(QString::fromUtf8(caption), parent), name);
}

QPushButton* NewButton(const char* name, const char* caption, QWidget* parent) {
    return Named(new QPushButton(QString::fromUtf8(caption), parent), name);
}

QCheckBox* NewCheckBox(const char* name, const char* caption, QWidget* parent) {
    return Named(new QCheckBox(QString::fromUtf8(caption), parent), name);
}

QComboBox* NewNumberBox(const char* name, const QStringList& items, QWidget* parent) {
    auto* box = Named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // A typed number is the number meant: the item completion would make "2" into "20".
    box->setCompleter(nullptr);
    box->addItems(items);
    SkipTranslation(*box);
    return box;
}

QLineEdit* NewLineEdit(const char* name, QWidget* parent) {
    return Named(new QLineEdit(parent), name);
}

QHBoxLayout* RightAlignedRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* widget : widgets) {
        row->addWidget(widget);
    }
    return row;
}

QComboBox* NewListBox(const char* name, QWidget* parent) {
    auto* box = Named(new QComboBox(parent), name);
    box->setEditable(false);
    return box;
}

QDateEdit* NewDatePicker(const char* name, QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    SkipTranslation(*picker);
    return picker;
}

QTimeEdit* NewTimePicker(const char* name, QWidget* parent) {
    auto* picker = new QTimeEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    SkipTranslation(*picker);
    return picker;
}

}  // namespace recolino
