#include "platform/FieldLabel.h"

#include <QLabel>
#include <QResizeEvent>

namespace {

const QColor LabelBlue(0, 153, 255);

// The windows give their labels fixed sizes made for a narrow dialog font; a caption that does
// not fit is drawn in a smaller font rather than cut off.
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
        while (font.pointSizeF() > 5 && QFontMetrics(font).horizontalAdvance(text()) > room)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        setFont(font);
    }
};

} // namespace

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
