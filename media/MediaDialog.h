#pragma once

#include "db/Db.h"

#include <QString>
#include <QWidget>

class QToolButton;

namespace media {

// What the dialogs and the picker of the media windows share: a connection of their own, a
// fixed client size, and a Close button.
class MediaDialog : public QWidget {
    Q_OBJECT
public slots:
    void cmdClose_Click();

protected:
    MediaDialog(const QString& name, const QString& title, double widthTwips, double heightTwips,
                QWidget* parent);

    // The picture button "Close" at that place, in twips.
    void addCloseButton(double left, double top);

    Db m_db;
    QToolButton* cmdClose = nullptr;
};

} // namespace media
