#include "ui/lino_icons.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <stdexcept>
#include <string>

#include "shell/strings.h"
#include "ui/status_display.h"

namespace recolino {

namespace {

/// The sign drawn on the screen.
enum class Sign { None, RecordDot, GuideLines, CheckMark };

constexpr std::array<int, 6> kIconSizes = {16, 22, 24, 32, 48, 64};
// Drawn on a 64 × 64 grid and scaled; strong colours and thick strokes stay legible at 16 px.
constexpr double kGrid = 64.0;

void DrawTv(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2B, 0x3A, 0x55));
    painter.drawRoundedRect(QRectF(2, 8, 60, 46), 8, 8);  // cabinet
    painter.drawRect(QRectF(24, 54, 16, 4));              // foot
    painter.drawRoundedRect(QRectF(14, 57, 36, 5), 2, 2);
    painter.setBrush(QColor(0x6F, 0xB7, 0xE8));
    painter.drawRoundedRect(QRectF(8, 14, 48, 34), 4, 4);  // screen
}

void DrawSign(QPainter& painter, Sign sign) {
    switch (sign) {
        case Sign::None:
            painter.setBrush(Qt::white);  // play triangle: ready to record
            painter.drawPolygon(QPolygonF({QPointF(26, 21), QPointF(26, 41), QPointF(42, 31)}));
            break;
        case Sign::RecordDot:
            painter.setBrush(QColor(0xE0, 0x1B, 0x1B));
            painter.setPen(QPen(Qt::white, 3));
            painter.drawEllipse(QPointF(32, 31), 13, 13);
            break;
        case Sign::GuideLines:
            painter.setPen(QPen(QColor(0xFF, 0xD0, 0x30), 5, Qt::SolidLine, Qt::RoundCap));
            for (const double y : {22.0, 31.0, 40.0}) {
                painter.drawLine(QPointF(16, y), QPointF(48, y));
            }
            break;
        case Sign::CheckMark:
            painter.setPen(
                QPen(QColor(0x1E, 0xA0, 0x3C), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(QPolygonF({QPointF(19, 31), QPointF(28, 40), QPointF(45, 21)}));
            break;
    }
}

QPixmap DrawIcon(Sign sign, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kGrid, size / kGrid);
    DrawTv(painter);
    DrawSign(painter, sign);
    return pixmap;
}

Sign SignOf(std::string_view name) {
    if (EqualsIgnoreCase(name, kIconNormal)) {
        return Sign::None;
    }
    if (EqualsIgnoreCase(name, kIconRecording)) {
        return Sign::RecordDot;
    }
    if (EqualsIgnoreCase(name, kIconUpdatingEpg)) {
        return Sign::GuideLines;
    }
    if (EqualsIgnoreCase(name, kIconJobAccepted)) {
        return Sign::CheckMark;
    }
    throw std::runtime_error("icon \"" + std::string(name) + "\" not found");
}

}  // namespace

QIcon LinoIcon(std::string_view name) {
    const Sign sign = SignOf(name);
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addPixmap(DrawIcon(sign, size));
    }
    return icon;
}

QPixmap LinoIconPixmap(std::string_view name, int size) {
    return DrawIcon(SignOf(name), size);
}

QPixmap LinoLogo(int height) {
    QFont font;
    font.setBold(true);
    font.setPixelSize(height * 3 / 5);
    const QString name = QStringLiteral("Recolino");
    const int textWidth = QFontMetrics(font).horizontalAdvance(name);
    const int gap = height / 4;
    QPixmap logo(height + gap + textWidth, height);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.drawPixmap(0, 0, DrawIcon(Sign::None, height));
    painter.setFont(font);
    painter.setPen(QColor(0x2B, 0x3A, 0x55));
    painter.drawText(QRect(height + gap, 0, textWidth, height), Qt::AlignVCenter, name);
    return logo;
}

}  // namespace recolino
