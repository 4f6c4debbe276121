#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QWidget;

namespace recolino {

/// Form controls carry their form name as objectName, so form translation finds them.
/// Controls whose content is made at run time are tagged to be skipped by the translation.
void SkipTranslation(QWidget& widget);

QLabel* NewLabel(const char* name, const char* caption, QWidget* parent);
QPushButton* NewButton(const char* name, const char* caption, QWidget* parent);
QCheckBox* NewCheckBox(const char* name, const char* caption, QWidget* parent);
/// An editable box of numbers (not translated) that never completes what is typed.
QComboBox* NewNumberBox(const char* name, const QStringList& items, QWidget* parent);
QLineEdit* NewLineEdit(const char* name, QWidget* parent);
/// A row of buttons at the right edge (OK, Cancel ...).
QHBoxLayout* RightAlignedRow(std::initializer_list<QWidget*> widgets);
/// A drop-down list without free text.
QComboBox* NewListBox(const char* name, QWidget* parent);
/// Date ("dd.mm.yyyy", with a calendar) and time ("hh:mm:ss") pickers (not translated).
QDateEdit* NewDatePicker(const char* name, QWidget* parent);
QTimeEdit* NewTimePicker(const char* name, QWidget* parent);

}  // namespace recolino
