#pragma once

#include "platform/AppStyle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

// What a user would see as a fault of a window's layout: controls that overlap their
// neighbours, stick out of their container, captions that do not fit, or controls drawn in
// another face than the one the layouts were made for (its font is not installed).
namespace LayoutCheck {

inline bool isControl(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QGroupBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QToolBar*>(widget) ||
           qobject_cast<const QTabWidget*>(widget) || qobject_cast<const QStatusBar*>(widget);
}

inline QString nameOf(const QWidget* widget) {
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return QStringLiteral("label \"%1\"").arg(label->text());
    return QString::fromLatin1(widget->metaObject()->className());
}

// Where a group's caption is inked: the style sheet draws it inside the border, at its top,
// 8 px from the left.
inline QRect captionInk(const QGroupBox* group) {
    const QFontMetrics metrics = group->fontMetrics();
    const QRect ink = metrics.tightBoundingRect(group->title());
    return ink.translated(8, metrics.ascent());
}

// The faults among the controls placed directly in `container` (and in the frames and tab pages
// inside it).
inline QStringList faults(QWidget* container) {
    QStringList found;
    QList<QWidget*> controls;
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !widget->isHidden() && isControl(widget))
            controls << widget;
    }
    const QRect room = container->contentsRect();
    for (int i = 0; i < controls.size(); ++i) {
        const QRect place = controls[i]->geometry();
        if (!room.contains(place))
            found << QStringLiteral("%1 sticks out of %2")
                         .arg(nameOf(controls[i]), nameOf(container));
        for (int j = i + 1; j < controls.size(); ++j)
            if (place.intersects(controls[j]->geometry()))
                found << QStringLiteral("%1 overlaps %2")
                             .arg(nameOf(controls[i]), nameOf(controls[j]));
        const QString face = drawnFace(controls[i]->font());
        if (face != ProgramFontFamily)
            found << QStringLiteral("%1 is drawn in %2, not in %3")
                         .arg(nameOf(controls[i]), face, ProgramFontFamily);
        if (auto* label = qobject_cast<QLabel*>(controls[i])) {
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            if (needed > label->contentsRect().width() || label->font().pointSizeF() < 7)
                found << QStringLiteral("%1 does not fit").arg(nameOf(label));
        }
        if (auto* frame = qobject_cast<QGroupBox*>(controls[i])) {
            found << faults(frame);
            const QRect caption = captionInk(frame);
            for (QObject* child : frame->children()) {
                auto* widget = qobject_cast<QWidget*>(child);
                // A frame without a caption has an empty ink rectangle, which meets nothing.
                if (widget && !widget->isHidden() && widget->geometry().intersects(caption))
                    found << QStringLiteral("%1 covers the caption of %2")
                                 .arg(nameOf(widget), nameOf(frame));
            }
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(controls[i])) {
            // A page is sized and laid out once it is shown: look at each as the user would.
            const int shown = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                found << faults(tabs->widget(page));
            }
            tabs->setCurrentIndex(shown);
        }
    }
    return found;
}

// With KAVOLTA_SHOTS naming a folder, saves a picture of the window there (to look at).
inline void saveShot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("KAVOLTA_SHOTS");
    if (!folder.isEmpty())
        window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The program's look (its font and framed groups) while the object lives.
struct ProgramLook {
    QFont font = QApplication::font();
    QString styleSheet = qApp->styleSheet();
    ProgramLook() { applyAppStyle(*qApp); }
    ~ProgramLook() {
        qApp->setStyleSheet(styleSheet);
        QApplication::setFont(font);
        QFont::removeSubstitutions(QStringLiteral("Arial"));
    }
};

} // namespace LayoutCheck
