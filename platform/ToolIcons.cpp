/*
 * Draws each toolbar picture with QPainter on a 32-unit grid, so no image file is needed. picture
 * fills a transparent square pixmap, scales the painter to its size and lets draw pick the shape
 * function for the kind. toolIcon puts a 32 and a 64 pixel pixmap into one icon, and None yields
 * an empty icon.
 */
#include "platform/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Every picture is drawn on a 32 x 32 grid; larger pixmaps scale the painter.
constexpr int GridSize = 32;

QPen roundPen(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawAdd(QPainter& p) {
    p.setPen(roundPen(QColor(30, 140, 50), 6));
    p.drawLine(QPointF(16, 6), QPointF(16, 26));
    p.drawLine(QPointF(6, 16), QPointF(26, 16));
}

void drawEdit(QPainter& p) {
    // Moving the origin to the centre and turning 45 degrees lets the pencil be drawn upright
    // around the origin and appear diagonal. The turn stays on this painter, which picture makes
    // anew for each pixmap.
    p.translate(16, 16);
    p.rotate(45);
    p.setPen(roundPen(QColor(90, 60, 20), 1.5));
    p.setBrush(QColor(245, 190, 40));
    p.drawRect(QRectF(-4, -13, 8, 18));
    p.setBrush(QColor(240, 140, 150));
    p.drawRect(QRectF(-4, -15, 8, 3));
    p.setBrush(QColor(235, 210, 160));
    p.drawPolygon(QPolygonF({QPointF(-4, 5), QPointF(4, 5), QPointF(0, 13)}));
}

void drawDelete(QPainter& p) {
    p.setPen(roundPen(QColor(200, 30, 30), 6));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
}

void drawSave(QPainter& p) {
    p.setPen(roundPen(QColor(20, 40, 100), 1.5));
    p.setBrush(QColor(50, 90, 190));
    p.drawPolygon(QPolygonF(
        {QPointF(4, 4), QPointF(24, 4), QPointF(28, 8), QPointF(28, 28), QPointF(4, 28)}));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(9, 4, 13, 8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 16, 16, 12));
}

void drawCancel(QPainter& p) {
    const QColor orange(220, 110, 20);
    QPainterPath curve(QPointF(10, 12));
    curve.cubicTo(QPointF(22, 8), QPointF(30, 18), QPointF(22, 26));
    p.setPen(roundPen(orange, 4));
    p.drawPath(curve);
    p.setPen(roundPen(orange, 1));
    p.setBrush(orange);
    // The arrowhead sits by the curve's start at (10,12).
    p.drawPolygon(QPolygonF({QPointF(3, 13), QPointF(13, 4), QPointF(14, 19)}));
}

void drawClose(QPainter& p) {
    p.setPen(roundPen(QColor(80, 50, 20), 1.5));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(6, 3, 16, 26));
    p.setBrush(QColor(160, 100, 50));
    p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(16, 7), QPointF(16, 31), QPointF(6, 29)}));
    const QColor green(30, 140, 50);
    p.setPen(roundPen(green, 3));
    p.drawLine(QPointF(19, 16), QPointF(29, 16));
    p.drawLine(QPointF(25, 12), QPointF(29, 16));
    p.drawLine(QPointF(25, 20), QPointF(29, 16));
}

void drawSearch(QPainter& p) {
    // The handle is drawn before the lens, so the filled circle covers its inner end.
    p.setPen(roundPen(QColor(60, 60, 60), 6));
    p.drawLine(QPointF(20, 20), QPointF(28, 28));
    p.setPen(roundPen(QColor(40, 40, 40), 3));
    p.setBrush(QColor(180, 220, 250));
    p.drawEllipse(QPointF(13, 13), 9, 9);
}

void drawPrint(QPainter& p) {
    p.setPen(roundPen(QColor(40, 40, 40), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(150, 150, 160));
    // Each part overlaps the one before: the body hides the lower part of the top sheet, and the
    // front sheet lies over the body.
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 20, 14, 9));
    p.setPen(roundPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 26), QPointF(19, 26));
}

void draw(QPainter& p, ToolIcon kind) {
    switch (kind) {
    case ToolIcon::Add:
        return drawAdd(p);
    case ToolIcon::Edit:
        return drawEdit(p);
    case ToolIcon::Delete:
        return drawDelete(p);
    case ToolIcon::Save:
        return drawSave(p);
    case ToolIcon::Cancel:
        return drawCancel(p);
    case ToolIcon::Close:
        return drawClose(p);
    case ToolIcon::Search:
        return drawSearch(p);
    case ToolIcon::Print:
        return drawPrint(p);
    case ToolIcon::None:
        return;
    }
}

QPixmap picture(ToolIcon kind, int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's pixels are undefined, so it is cleared to transparent before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 64 pixels the factor is 2, so the plus's stroke from (16,6) ends up at (32,12).
    painter.scale(qreal(size) / GridSize, qreal(size) / GridSize);
    draw(painter, kind);
    return pixmap;
}

} // namespace

QIcon toolIcon(ToolIcon kind) {
    if (kind == ToolIcon::None)
        return {};
    QIcon icon;
    for (const int size : {GridSize, 2 * GridSize})
        icon.addPixmap(picture(kind, size));
    return icon;
}
