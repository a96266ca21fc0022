/*
 * Paints a fixed picture into the top left of the MDI area, behind its child windows. The picture
 * is drawn once, in the constructor, into a pixmap: a gradient, three rotated newspaper pages, a
 * magnifier and two lines of title text. Each paint then copies the needed part of it.
 */
#include "app/Workspace.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// A folded newspaper page: a headline bar, a picture and columns of lines.
void drawPage(QPainter& p, const QRectF& page, qreal angle) {
    // save and restore keep each page's rotation from carrying into the next drawing.
    p.save();
    p.translate(page.center());
    p.rotate(angle);
    p.translate(-page.width() / 2, -page.height() / 2);
    p.setPen(QPen(QColor(170, 180, 190), 1.5));
    p.setBrush(QColor(250, 250, 246));
    p.drawRect(QRectF(QPointF(0, 0), page.size()));
    const qreal margin = page.width() * 0.08;
    const qreal inner = page.width() - 2 * margin;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 85));
    p.drawRect(QRectF(margin, margin, inner, page.height() * 0.07));
    p.setBrush(QColor(0, 153, 255, 150));
    p.drawRect(QRectF(margin, page.height() * 0.2, inner * 0.48, page.height() * 0.25));
    p.setBrush(QColor(185, 190, 198));
    const qreal line = page.height() * 0.022;
    for (qreal y = page.height() * 0.2; y < page.height() - margin; y += line * 2) {
        const bool besidePicture = y < page.height() * 0.47;
        const qreal left = besidePicture ? margin + inner * 0.54 : margin;
        p.drawRect(QRectF(left, y, margin + inner - left, line));
    }
    p.restore();
}

// A line of text in the picture; the larger, the bolder.
void drawLine(QPainter& p, const QString& text, const QRectF& place, int pixelSize,
              const QColor& colour) {
    QFont font(QStringLiteral("Nimbus Sans"));
    font.setPixelSize(pixelSize);
    // Text above 40 pixels is bold: the 64-pixel name is, the 28-pixel subtitle is not.
    font.setBold(pixelSize > 40);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// The picture: a calm field with the program's name and a few clippings under a magnifier.
QPixmap drawPicture() {
    QPixmap picture(Workspace::PictureSize);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), Workspace::PictureSize);
    QLinearGradient field(all.topLeft(), all.bottomRight());
    field.setColorAt(0, QColor(214, 226, 238));
    field.setColorAt(1, QColor(160, 178, 198));
    // The gradient covers the whole pixmap, whose contents start undefined.
    p.fillRect(all, field);

    drawPage(p, QRectF(560, 250, 260, 340), -8);
    drawPage(p, QRectF(700, 300, 260, 340), 6);
    // Later pages are drawn over earlier ones, so the third lies on top.
    drawPage(p, QRectF(630, 360, 260, 340), -1);

    // A magnifier over the pages: the clippings being read.
    p.setPen(QPen(QColor(50, 60, 75), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(860, 560), QPointF(940, 640));
    p.setPen(QPen(QColor(50, 60, 75), 8));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(800, 500), 85, 85);

    drawLine(p, QStringLiteral("Kavolta"), QRectF(70, 50, 520, 90), 64, QColor(35, 55, 80));
    drawLine(p, QStringLiteral("Press monitoring"), QRectF(74, 135, 480, 40), 28,
             QColor(55, 75, 100));
    p.setPen(QPen(QColor(0, 153, 255), 4));
    p.drawLine(QPointF(74, 195), QPointF(420, 195));
    return picture;
}

} // namespace

Workspace::Workspace(QWidget* parent)
    : QMdiArea(parent)
    , m_picture(drawPicture()) {
    setBackground(palette().brush(QPalette::Dark));
}

void Workspace::paintEvent(QPaintEvent* event) {
    // The base class paints the background first; the pixmap, unscaled, is drawn over it at the
    // viewport's origin and clipped to the region being repainted.
    QMdiArea::paintEvent(event);
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, m_picture);
}
