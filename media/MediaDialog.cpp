/*
 * Base for the media dialogs: it names and titles the widget, sets its client size from twips and
 * fixes it, and lets a subclass place a Close picture button that closes the child window.
 */
#include "media/MediaDialog.h"

#include "platform/ChildWindow.h"
#include "platform/PictureButton.h"
#include "platform/ToolIcons.h"
#include "platform/Twips.h"

#include <QToolButton>

namespace media {

MediaDialog::MediaDialog(const QString& name, const QString& title, double widthTwips,
                         double heightTwips, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setWindowTitle(title);
    setClientSizeTwips(this, widthTwips, heightTwips);
    fixSize(this);
}

void MediaDialog::addCloseButton(double left, double top) {
    cmdClose = makePictureButton(toolIcon(ToolIcon::Close), QStringLiteral("cmdClose"),
                                 QStringLiteral("Close"), this);
    // The Close button is 630 by 585 twips, the same size as the division dialog's Save button.
    cmdClose->setGeometry(twipsToRect(left, top, 630, 585));
    connect(cmdClose, &QToolButton::clicked, this, &MediaDialog::cmdClose_Click);
}

void MediaDialog::cmdClose_Click() {
    closeChild(this);
}

} // namespace media
