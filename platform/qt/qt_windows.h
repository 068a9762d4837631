// The widgets behind the host's windows: the client area that turns Qt
// events into the program's messages, and the main window's frame with
// its menu bar and scroll bars.
#pragma once

#include <QImage>
#include <QMenuBar>
#include <QRegion>
#include <QScrollBar>
#include <QWidget>

#include "platform/host.h"

namespace vrk {

class QtHost;

// The client area of a window (for a child or frameless window, the
// whole window). Every input and paint event becomes a message for the
// window's procedure.
class ClientWidget : public QWidget {
public:
    ClientWidget(QtHost& host, WindowId id, QWidget* parent, Qt::WindowFlags flags = {});
    WindowId Id() const { return id_; }

    // A buffered client keeps what its procedure painted in an image of
    // its own and repaints from it: the procedure paints only the areas the
    // program marked (or that the image never held), so the caret can
    // blink over the kept picture without a Paint message.
    void SetBuffered(bool on);
    // The program marks an area (null: all) for painting.
    void Invalidate(const QRect* area);
    // Moves the pixels of an area by (dx, dy); the strip they leave is
    // painted anew. A buffered client moves its kept picture the same way.
    void ScrollContents(int dx, int dy, const QRect& area);
    // Shows the kept picture of an area anew (the caret over it): at once
    // where the screen can take it, else with Qt's paint in the next turn.
    void UpdateNow(const QRect& area);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void SendMouse(MsgKind kind, QMouseEvent* e);
    // Lets the procedure paint the area onto the painter: one Paint message
    // for the rectangle around it, or (split) one per rectangle of a
    // region of a few.
    void DeliverPaint(QPainter& painter, const QRegion& area, bool split);
    void PaintBuffered(QPaintEvent* e);
    // Lets the procedure paint what it marked of an area into the kept picture.
    void PaintStale(const QRegion& area);
    // Draws an area of the kept picture onto the painter.
    void DrawSurface(QPainter& painter, const QRegion& area) const;
    // Paints what was marked of an area and puts the area on the screen at
    // once, past Qt's paint (qt_screen_flush.h); gives the part it put
    // there, empty when it could not.
    QRegion ShowNow(const QRegion& area);
    // Paints the areas the program marked now (buffered clients).
    void PaintNow();

    QtHost& host_;
    WindowId id_;
    bool buffered_ = false;
    QImage surface_;   // what the procedure painted (buffered clients)
    QRegion stale_;    // the part of surface_ that must be painted anew
    QPoint wheelRest_;  // the wheel's turn not yet a whole notch
};

// The one-pixel black frame of a bordered child window; its client area
// lies inside. Clicks on the frame itself go nowhere.
class BorderFrame : public QWidget {
public:
    explicit BorderFrame(QWidget* parent);
    void SetClient(QWidget* client);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void PlaceClient();

    QWidget* client_ = nullptr;
};

// The main window: menu bar on top, the client area below it, and over
// the client area a vertical scroll bar at the right and a horizontal one
// at the bottom of the part the program gives them (the whole client area
// until it does).
class MainFrame : public QWidget {
public:
    MainFrame(QtHost& host, WindowId id);

    QMenuBar* menuBar() const { return menuBar_; }
    ClientWidget* client() const { return client_; }
    QScrollBar* bar(bool vertical) const { return vertical ? vbar_ : hbar_; }
    // Places the menu bar, the client area and the bars for the frame's size.
    void Relayout();
    // The bars run along the right and bottom edges of this part of the
    // client area (client coordinates).
    void SetBarArea(const QRect& area);
    int BarExtent() const;
    // The frame size that gives the client area this size.
    QSize FrameSizeFor(int clientWidth, int clientHeight) const;
    // The menu bar's height at a frame width (menus may wrap to more rows).
    int MenuHeight(int frameWidth) const;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QtHost& host_;
    WindowId id_;
    QMenuBar* menuBar_;
    ClientWidget* client_;
    QScrollBar* vbar_;
    QScrollBar* hbar_;
    QRect barArea_;  // null: the whole client area
};

}  // namespace vrk
