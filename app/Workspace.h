#pragma once

#include <QMdiArea>
#include <QPixmap>

// The frame's client area: the workspace colour with the frame's picture (1024 by 768 pixels)
// at its top left corner, as the picture of a frame window is shown, under the child windows.
class Workspace : public QMdiArea {
    Q_OBJECT
public:
    explicit Workspace(QWidget* parent = nullptr);

    static constexpr QSize PictureSize{1024, 768};
    const QPixmap& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
