#pragma once

#include "common/HandOver.h"
#include "db/Db.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

class QToolButton;

namespace media {

// What the dialogs and the picker of the media windows share: the hand-over from the window
// that opened them, a connection of their own, a fixed client size, and a Close button.
class MediaDialog : public QWidget {
    Q_OBJECT
public:
    const HandOver& handOver() const { return m_handOver; }

public slots:
    void cmdClose_Click();

protected:
    MediaDialog(HandOver handOver, const QString& name, const QString& title, double widthTwips,
                double heightTwips, QWidget* parent);

    // The picture button "Close" at that place, in twips.
    void addCloseButton(double left, double top);
    // Runs an action of the dialog guarded; captions name the boxes of too long texts.
    bool guard(const std::function<void()>& action, const QHash<QString, QString>& captions = {});

    HandOver m_handOver;
    Db m_db;
    QToolButton* cmdClose = nullptr;
};

} // namespace media
