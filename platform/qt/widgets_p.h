/* widgets_p.h - the Qt widgets behind windows: the frame of a top-level window (menu bar,
 * client area, vertical scroll bar) and the client area that turns Qt's paint, mouse, focus
 * and close events into the messages Windows would send. */
#ifndef QV_PLATFORM_WIDGETS_P_H
#define QV_PLATFORM_WIDGETS_P_H

#include <QWidget>
#include "layer_p.h"

class QMouseEvent;

/* The MK_ flags and the packed client position of a mouse message, from a Qt mouse event. */
WPARAM QvMouseKeys(Qt::MouseButtons b, Qt::KeyboardModifiers m);
LPARAM QvMousePos(QMouseEvent *e);

class QvFrameWidget : public QWidget {
public:
    QvFrameWidget(QvWnd *w, QWidget *ownerFrame);
    QvWnd *wnd;
    /* Makes the frame's native window if it has none, leaving its children alien. */
    void CreateNativeWindow();
protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
};

class QvClientWidget : public QWidget {
public:
    QvClientWidget(QvWnd *w, QWidget *parent);
    QvWnd *wnd;
protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
};

#endif /* QV_PLATFORM_WIDGETS_P_H */
