#include "platform/FieldLabel.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

namespace {

const QColor LabelBlue(0, 153, 255);
constexpr double MinimumPointSize = 7.5;

// The windows give their labels fixed sizes made for a narrow dialog font; a caption that does
// not fit is drawn in a smaller font, never below 7.5 points; a caption that still does not fit
// widens its label to the left, up to its parent's edge and then into its box, so it is never cut
// off.
class FieldLabel : public QLabel {
public:
    FieldLabel(const QString& caption, QWidget* parent)
        : QLabel(caption, parent) {}

    // Layouts make room for the whole caption in the full-size font.
    QSize sizeHint() const override { return fullSize(); }
    QSize minimumSizeHint() const override { return fullSize(); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        fitCaption();
    }

private:
    QFont fullFont() const {
        QFont font = parentWidget() ? parentWidget()->font() : QLabel::font();
        font.setBold(true);
        return font;
    }

    QSize fullSize() const {
        const QFontMetrics metrics(fullFont());
        const QMargins margins = contentsMargins();
        return QSize(metrics.horizontalAdvance(text()) + 4 + margins.left() + margins.right(),
                     metrics.height() + 2 + margins.top() + margins.bottom());
    }

    void fitCaption() {
        QFont font = fullFont();
        const int room = contentsRect().width() - 2;
        while (font.pointSizeF() > MinimumPointSize &&
               QFontMetrics(font).horizontalAdvance(text()) > room)
            font.setPointSizeF(std::max(MinimumPointSize, font.pointSizeF() - 0.5));
        setFont(font);
        const int needed = QFontMetrics(font).horizontalAdvance(text()) + 2 +
                           contentsMargins().left() + contentsMargins().right() + 2;
        if (needed > width()) {
            // Grow leftwards: the label stands right-aligned before its box.
            QRect grown(geometry().right() - needed + 1, y(), needed, height());
            const int leftmost = parentWidget() ? parentWidget()->contentsRect().left() : 0;
            if (grown.left() < leftmost)
                grown.moveLeft(leftmost);
            setGeometry(grown);
            makeRoomInBox(grown);
        }
    }

    // Where the parent's edge stops the label, its box beside it gives up the rest.
    void makeRoomInBox(const QRect& label) {
        QWidget* box = buddy();
        if (!box || box->parentWidget() != parentWidget())
            return;
        QRect place = box->geometry();
        const bool beside = place.top() <= label.bottom() && place.bottom() >= label.top();
        if (beside && place.left() <= label.right() && place.right() > label.right() + 1) {
            place.setLeft(label.right() + 1);
            box->setGeometry(place);
        }
    }
};

} // namespace

QString fieldCaption(const QWidget* box) {
    for (const QLabel* label : box->window()->findChildren<QLabel*>())
        if (label->buddy() == box)
            return label->text().remove(QLatin1Char('&')).trimmed();
    return box->toolTip().isEmpty() ? box->objectName() : box->toolTip();
}

QLabel* makeFieldLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new FieldLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, LabelBlue);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setBuddy(buddy);
    return label;
}
