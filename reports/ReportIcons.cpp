/*
 * Draws report icons in code rather than loading image files. Each icon's drawing function paints
 * on a 32-unit grid, once for each of several pixel sizes, and the pixmaps are combined into one
 * QIcon.
 */
#include "reports/ReportIcons.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

namespace {

// Drawn on a 32 x 32 grid, scaled to the size asked for.
constexpr int GridSize = 32;

QPen roundPen(const QColor& color, qreal width) {
    // Round caps and joins give thick strokes rounded ends and corners.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QIcon drawnIcon(const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    // Each size gets its own pixmap, and the grid is scaled to fit it: at 16 pixels the scale is
    // 0.5, at 48 pixels it is 1.5.
    for (const int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        // Filled transparent first, because a new QPixmap's contents are undefined.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(qreal(size) / GridSize, qreal(size) / GridSize);
        draw(painter);
        // Painting ends before the pixmap is added to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

// A page with three text lines under a magnifying glass; the thick handle is drawn before the
// lens, so the lens covers the handle's inner end.
QIcon viewIcon() {
    return drawnIcon([](QPainter& p) {
        p.setPen(roundPen(QColor(60, 60, 60), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 18, 24));
        p.setPen(roundPen(QColor(140, 140, 140), 1.2));
        for (const qreal y : {7.0, 11.0, 15.0})
            p.drawLine(QPointF(8, y), QPointF(18, y));
        p.setPen(roundPen(QColor(60, 60, 60), 5));
        p.drawLine(QPointF(22, 22), QPointF(29, 29));
        p.setPen(roundPen(QColor(40, 40, 40), 2.5));
        p.setBrush(QColor(180, 220, 250));
        p.drawEllipse(QPointF(18, 18), 7, 7);
    });
}

QIcon uploadIcon() {
    // A tray outline with a green arrow above it pointing upward.
    return drawnIcon([](QPainter& p) {
        p.setPen(roundPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(200, 205, 215));
        p.drawPolygon(
            QPolygonF({QPointF(3, 20), QPointF(9, 20), QPointF(9, 25), QPointF(23, 25),
                       QPointF(23, 20), QPointF(29, 20), QPointF(29, 30), QPointF(3, 30)}));
        const QColor green(30, 140, 50);
        p.setPen(roundPen(green, 1));
        p.setBrush(green);
        p.drawPolygon(QPolygonF({QPointF(16, 2), QPointF(26, 12), QPointF(20, 12), QPointF(20, 22),
                                 QPointF(12, 22), QPointF(12, 12), QPointF(6, 12)}));
    });
}
