#pragma once

// Layout checks and screenshots shared by the UI layout tests.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

namespace recolino::test {

/// Controls whose text must show in full.
inline bool IsTextControl(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           qobject_cast<const QLabel*>(&widget) != nullptr ||
           qobject_cast<const QComboBox*>(&widget) != nullptr;
}

/// Every visible text control of the form is at least as large as its minimum size hint and
/// lies inside its parent without covering a sibling control.
inline void ExpectTidyLayout(const QWidget& form) {
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != &form || !IsTextControl(*widget) ||
            widget->objectName().isEmpty()) {
            continue;
        }
        SCOPED_TRACE(widget->objectName().toStdString());
        const QSize hint = widget->minimumSizeHint();
        EXPECT_GE(widget->width(), hint.width());
        EXPECT_GE(widget->height(), hint.height());
        EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()));
        for (const QWidget* sibling : widget->parentWidget()->findChildren<QWidget*>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            if (sibling != widget && sibling->isVisible() && IsTextControl(*sibling)) {
                EXPECT_FALSE(widget->geometry().intersects(sibling->geometry()))
                    << "covers " << sibling->objectName().toStdString();
            }
        }
    }
}

inline void SaveIfAsked(QWidget& form, const char* fileName) {
    const char* folder = std::getenv("RECOLINO_SCREENSHOT_DIR");
    if (folder != nullptr) {
        const QString path =
            QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromLatin1(fileName);
        EXPECT_TRUE(form.grab().save(path)) << path.toStdString();
    }
}

}  // namespace recolino::test
