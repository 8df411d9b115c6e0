#pragma once

#include <QRect>
#include <QWidget>

class QVBoxLayout;

namespace Sorvane {

// A top-level window without the system's frame, with a title bar of our own: the window's icon
// and title, and buttons to minimise, maximise or restore, and close. The window system moves
// and resizes it: a drag on the title bar moves it, a drag on an edge or corner resizes it, a
// double-click on the title bar maximises it (or restores it when it is maximised). Where the
// window system cannot do that (no window manager, or no resizing on the platform), the window
// follows the pointer itself.
//
// The title bar shows windowTitle() and windowIcon() and follows their changes. A thin border
// outlines the window while it is neither maximised nor full screen.
class Window : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTitleBarHeight = 36;
    // How far inside the window an edge can be grabbed.
    static constexpr int kResizeMargin = 5;

    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // Puts a widget below the title bar, filling the rest of the window; the window owns it.
    // A previous content is deleted.
    void SetContent(QWidget* content);
    QWidget* Content() const { return content_; }

    // The edges of a window of the given size that a point lies on, within the margin; none in
    // the middle or outside.
    static Qt::Edges EdgesAt(QPoint position, QSize size, int margin);
    // The geometry of a window dragged by the given edges: the dragged edges move by the
    // pointer's travel, the others stay, and the size never drops below the minimum (the
    // dragged edge stops instead).
    static QRect ResizedGeometry(QRect start, Qt::Edges edges, QPoint travel, QSize minimum);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class TitleBar;

    bool HandleEdgeEvent(QEvent* event);
    bool CanResize() const;
    void UpdateFrame();

    QVBoxLayout* layout_;
    TitleBar* titleBar_;
    QWidget* content_ = nullptr;
    bool watchingNativeWindow_ = false;
    // A resize the window does itself, when the window system would not.
    Qt::Edges resizing_;
    QRect resizeStart_;
    QPoint resizePointerStart_;
    bool edgeCursorShown_ = false;
};

} // namespace Sorvane
