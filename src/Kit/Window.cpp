/*
 * Builds a frameless top-level window whose title bar, caption buttons, border, moving and
 * resizing are all drawn and handled here. The title bar lays out the icon, a clipped title and
 * three caption buttons; a left press on it asks the native window for a system move and otherwise
 * moves the window itself from the recorded press offset. Once shown, the window filters its
 * native window's events, so a press near an edge starts a system resize or one computed by
 * ResizedGeometry, and hovering an edge swaps the cursor. Each window-state change runs
 * UpdateFrame, which adds or drops the one-pixel border and switches the maximise glyph between
 * Maximize and Restore.
 */
#include "Kit/Window.h"

#include "Kit/Fonts.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace Sorvane {
namespace {

const QColor kTitleBarColor(0x0A, 0x0A, 0x0A);
const QColor kSeparatorColor(0x1F, 0x1F, 0x23);
const QColor kBorderColor(0x27, 0x27, 0x2A);
const QColor kTitleTextColor(0xE4, 0xE4, 0xE7);
const QColor kGlyphColor(0xFA, 0xFA, 0xFA);
const QColor kCloseHoverColor(0xC4, 0x2B, 0x1C);
const QColor kCloseDownColor(0xA3, 0x24, 0x17);
constexpr int kButtonWidth = 46;
constexpr int kIconSize = 16;
// Point size of the title text, passed to Fonts::Make with weight 500.
constexpr qreal kTitleTextSize = 13.0;

enum class Glyph
{
    Minimize,
    Maximize,
    Restore,
    Close,
};

// What a caption button looks like in a state: its background (transparent at rest).
QColor ButtonBackground(Glyph glyph, bool hovered, bool down)
{
    // Close turns red on hover and darker red while pressed; the other glyphs get translucent
    // white over the title bar instead.
    if (glyph == Glyph::Close) {
        if (down)
            return kCloseDownColor;
        return hovered ? kCloseHoverColor : Qt::transparent;
    }
    // Alpha 40 against 24 makes a pressed button read brighter than a merely hovered one.
    if (down)
        return QColor(255, 255, 255, 40);
    return hovered ? QColor(255, 255, 255, 24) : Qt::transparent;
}

// The glyph's strokes in a 10 x 10 box at the origin, placed on half pixels so that one-pixel
// lines fall on whole device pixels at 1x and 2x.
QPainterPath GlyphPath(Glyph glyph)
{
    QPainterPath path;
    switch (glyph) {
    case Glyph::Minimize:
        // A single horizontal stroke, its centre on the half pixel at 5.5 so it lands on one
        // device row.
        path.moveTo(0, 5.5);
        path.lineTo(10, 5.5);
        break;
    case Glyph::Maximize:
        path.addRect(QRectF(0.5, 0.5, 9, 9));
        break;
    case Glyph::Restore:
        // The front square sits lower left; the back square is only the open outline from (2.5,
        // 2.5) up, across and down to (7.5, 7.5), so nothing is drawn where the front square would
        // hide it.
        path.addRect(QRectF(0.5, 2.5, 7, 7));
        path.moveTo(2.5, 2.5);
        path.lineTo(2.5, 0.5);
        path.lineTo(9.5, 0.5);
        path.lineTo(9.5, 7.5);
        path.lineTo(7.5, 7.5);
        break;
    case Glyph::Close:
        // Two corner-to-corner diagonals on whole coordinates; antialiasing in paintEvent smooths
        // them, so no half-pixel placement is needed.
        path.moveTo(0, 0);
        path.lineTo(10, 10);
        path.moveTo(10, 0);
        path.lineTo(0, 10);
        break;
    }
    return path;
}

// A title-bar button that paints one glyph over a background chosen by hover and press; with
// NoFocus, clicking it leaves keyboard focus where it was.
class CaptionButton final : public QAbstractButton
{
public:
    CaptionButton(Glyph glyph, const QString& name, QWidget* parent)
        : QAbstractButton(parent)
        , glyph_(glyph)
    {
        setObjectName(name);
        setFocusPolicy(Qt::NoFocus);
        // As tall as the title bar, so the buttons fill its full height.
        setFixedSize(kButtonWidth, Window::kTitleBarHeight);
        // Makes Qt repaint on mouse enter and leave, which is what brings the hover background in
        // and out.
        setAttribute(Qt::WA_Hover);
    }

    void SetGlyph(Glyph glyph)
    {
        glyph_ = glyph;
        // Repaints at once, since the glyph is read only in paintEvent.
        update();
    }
    Glyph CurrentGlyph() const { return glyph_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ButtonBackground(glyph_, underMouse(), isDown()));
        // The cross is the one glyph off the pixel grid: smoothed, and a little heavier so that
        // it reads as bright as the others.
        const bool diagonal = glyph_ == Glyph::Close;
        painter.setRenderHint(QPainter::Antialiasing, diagonal);
        // Integer division keeps the 10 x 10 box on whole pixels so the half-pixel strokes stay
        // sharp; a 46 x 36 button gives an offset of (18, 13).
        painter.translate((width() - 10) / 2, (height() - 10) / 2);
        painter.setPen(QPen(kGlyphColor, diagonal ? 1.3 : 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(GlyphPath(glyph_));
    }

private:
    Glyph glyph_;
};

// The window's icon, drawn from the icon itself at the screen's pixel ratio.
class TitleIcon final : public QWidget
{
public:
    explicit TitleIcon(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("WindowIcon"));
        setFixedSize(kIconSize, kIconSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // window() is the top-level Window, so the icon follows windowIcon(), scaled into the 16 x
        // 16 rect.
        window()->windowIcon().paint(&painter, rect());
    }
};

} // namespace

// The strip across the top of Window: it shows the title and icon, drives the caption buttons, and
// moves or maximises the window from presses and double-clicks on its empty area.
class Window::TitleBar final : public QWidget
{
public:
    explicit TitleBar(Window& window)
        : QWidget(&window)
        , window_(window)
        , icon_(new TitleIcon(this))
        , title_(new QLabel(this))
        , minimize_(
              new CaptionButton(Glyph::Minimize, QStringLiteral("WindowMinimizeButton"), this))
        , maximize_(
              new CaptionButton(Glyph::Maximize, QStringLiteral("WindowMaximizeButton"), this))
        , close_(new CaptionButton(Glyph::Close, QStringLiteral("WindowCloseButton"), this))
    {
        setObjectName(QStringLiteral("WindowTitleBar"));
        setFixedHeight(kTitleBarHeight);

        title_->setObjectName(QStringLiteral("WindowTitle"));
        title_->setFont(Fonts::Make(Fonts::InterfaceFamilies(), kTitleTextSize, 500));
        QPalette palette = title_->palette();
        palette.setColor(QPalette::WindowText, kTitleTextColor);
        title_->setPalette(palette);
        // A long title is cut at the window's width rather than widening the window.
        title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The title and icon pass mouse events through, so pressing or double-clicking on them
        // still drags or maximises the window.
        title_->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon_->setAttribute(Qt::WA_TransparentForMouseEvents);

        minimize_->setToolTip(QStringLiteral("Minimize"));
        maximize_->setToolTip(QStringLiteral("Maximize"));
        close_->setToolTip(QStringLiteral("Close"));

        auto* layout = new QHBoxLayout(this);
        // A 12-pixel left margin and none on the right, so the close button reaches the window's
        // right side.
        layout->setContentsMargins(12, 0, 0, 0);
        layout->setSpacing(10);
        layout->addWidget(icon_);
        // Stretch 1 gives all spare width to the title and pushes the button group to the right.
        layout->addWidget(title_, 1);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(0);
        buttons->addWidget(minimize_);
        buttons->addWidget(maximize_);
        buttons->addWidget(close_);
        layout->addLayout(buttons);

        connect(minimize_, &QAbstractButton::clicked, this, [this] { window_.showMinimized(); });
        connect(maximize_, &QAbstractButton::clicked, this, [this] { ToggleMaximized(); });
        connect(close_, &QAbstractButton::clicked, this, [this] { window_.close(); });
        // Hides the icon slot when the window has no icon, so the title moves up against the left
        // margin.
        UpdateIcon();
    }

    void SetTitle(const QString& title) { title_->setText(title); }
    void UpdateIcon()
    {
        icon_->setVisible(!window_.windowIcon().isNull());
        icon_->update();
    }
    // Run from Window::UpdateFrame on every state change, so glyph and tooltip track maximise and
    // restore.
    void UpdateState()
    {
        const bool maximized = window_.isMaximized();
        maximize_->SetGlyph(maximized ? Glyph::Restore : Glyph::Maximize);
        maximize_->setToolTip(maximized ? QStringLiteral("Restore") : QStringLiteral("Maximize"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kTitleBarColor);
        // The separator is the bottom pixel row, painted over the fill.
        painter.fillRect(QRect(0, height() - 1, width(), 1), kSeparatorColor);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Only the left button moves the window; other buttons take the default handling.
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        event->accept();
        QWindow* native = window_.windowHandle();
        // When the window system takes over the move, nothing else is needed here and dragging_
        // stays false.
        if (native && native->startSystemMove())
            return;
        // The fallback records the pointer's offset from the window's top-left: a press at (500,
        // 210) on a window at (400, 200) gives (100, 10), and a move to (600, 300) puts the window
        // at (500, 290). A maximised or full-screen window is not moved.
        if (!window_.isMaximized() && !window_.isFullScreen()) {
            dragging_ = true;
            dragOffset_ = event->globalPosition().toPoint() - window_.pos();
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!dragging_)
            return QWidget::mouseMoveEvent(event);
        event->accept();
        window_.move(event->globalPosition().toPoint() - dragOffset_);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Any left release ends a fallback drag; the event is accepted whatever the button.
        if (event->button() == Qt::LeftButton)
            dragging_ = false;
        event->accept();
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mouseDoubleClickEvent(event);
        event->accept();
        // Clears a drag the first press of the double-click may have begun, so the window does not
        // jump after it changes size.
        dragging_ = false;
        ToggleMaximized();
    }

private:
    void ToggleMaximized()
    {
        if (window_.isMaximized())
            window_.showNormal();
        else
            window_.showMaximized();
    }

    Window& window_;
    TitleIcon* icon_;
    QLabel* title_;
    CaptionButton* minimize_;
    CaptionButton* maximize_;
    CaptionButton* close_;
    // A move the title bar does itself, when the window system would not.
    bool dragging_ = false;
    QPoint dragOffset_;
};

namespace {

// Picks the resize cursor for the grabbed edges: two axes give a diagonal, one axis gives a
// straight arrow.
Qt::CursorShape CursorFor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top-left and bottom-right run downhill, hence the falling diagonal; the other corners
        // take the rising one.
        const bool falling =
            edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

Window::Window(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , layout_(new QVBoxLayout(this))
    , titleBar_(new TitleBar(*this))
{
    layout_->setSpacing(0);
    layout_->addWidget(titleBar_);
    // A stretch holds index 1 until content arrives, keeping the title bar at the top; SetContent
    // removes it.
    layout_->addStretch(1);
    // Sets the initial border and glyph before the first show.
    UpdateFrame();
}

Window::~Window() = default;

void Window::SetContent(QWidget* content)
{
    // The previous content is taken out of the layout and deleted; content must not be null, since
    // it is reparented without a check.
    if (content_) {
        layout_->removeWidget(content_);
        delete content_;
    } else {
        // On the first call index 1 is the placeholder stretch, and its layout item is deleted
        // here.
        delete layout_->takeAt(1);
    }
    content_ = content;
    content_->setParent(this);
    // Stretch 1 lets the content fill everything below the title bar.
    layout_->addWidget(content_, 1);
}

Qt::Edges Window::EdgesAt(QPoint position, QSize size, int margin)
{
    Qt::Edges edges;
    // A point outside the window, such as one reported after the pointer left, grabs no edge.
    if (!QRect(QPoint(0, 0), size).contains(position))
        return edges;
    if (position.x() < margin)
        edges |= Qt::LeftEdge;
    // Both ends count margin pixels inward: for an 800 x 600 window with margin 5, x 0–4 is left
    // and x 795–799 right, so (2, 598) yields Left and Bottom.
    if (position.x() >= size.width() - margin)
        edges |= Qt::RightEdge;
    if (position.y() < margin)
        edges |= Qt::TopEdge;
    if (position.y() >= size.height() - margin)
        edges |= Qt::BottomEdge;
    return edges;
}

QRect Window::ResizedGeometry(QRect start, Qt::Edges edges, QPoint travel, QSize minimum)
{
    QRect result = start;
    // QRect's right() is left() + width() - 1, hence the ±1. Dragging the left edge of a rect
    // spanning 100–499 by +350 with minimum width 200 stops at 300, leaving width 200.
    if (edges & Qt::LeftEdge)
        result.setLeft(std::min(start.left() + travel.x(), start.right() + 1 - minimum.width()));
    if (edges & Qt::RightEdge)
        result.setRight(std::max(start.right() + travel.x(), start.left() + minimum.width() - 1));
    if (edges & Qt::TopEdge)
        result.setTop(std::min(start.top() + travel.y(), start.bottom() + 1 - minimum.height()));
    if (edges & Qt::BottomEdge)
        result.setBottom(std::max(start.bottom() + travel.y(), start.top() + minimum.height() - 1));
    return result;
}

bool Window::CanResize() const
{
    // A maximised or full-screen window can be neither resized nor bordered.
    return !isMaximized() && !isFullScreen();
}

void Window::UpdateFrame()
{
    // The border is one pixel inside the window; nothing covers it.
    const int border = CanResize() ? 1 : 0;
    // The border is one pixel when resizable and zero otherwise, matching what paintEvent draws.
    layout_->setContentsMargins(border, border, border, border);
    titleBar_->UpdateState();
    update();
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The edges are grabbed on the native window, before any child widget sees the pointer.
    if (!watchingNativeWindow_ && windowHandle()) {
        // windowHandle() exists only once the native window has been created, so the filter is
        // installed on the first show; the flag stops later shows from installing it again.
        windowHandle()->installEventFilter(this);
        watchingNativeWindow_ = true;
    }
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the event, so child widgets never see an edge press or an edge
    // hover.
    if (watched == windowHandle() && HandleEdgeEvent(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool Window::HandleEdgeEvent(QEvent* event)
{
    QWindow* native = windowHandle();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !CanResize())
            return false;
        // The position is local to the native window, which the top-level widget fills exactly.
        const Qt::Edges edges = EdgesAt(mouse->position().toPoint(), size(), kResizeMargin);
        if (!edges)
            return false;
        // Without a system resize, the grabbed edges, starting geometry and global pointer are
        // recorded for MouseMove.
        if (!native->startSystemResize(edges)) {
            resizing_ = edges;
            resizeStart_ = geometry();
            resizePointerStart_ = mouse->globalPosition().toPoint();
        }
        // The press is swallowed either way, so no child under the edge reacts to it.
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (resizing_) {
            // The larger of the explicit minimum and the size hint, in each dimension.
            const QSize minimum = minimumSize().expandedTo(minimumSizeHint());
            setGeometry(ResizedGeometry(resizeStart_, resizing_,
                mouse->globalPosition().toPoint() - resizePointerStart_, minimum));
            return true;
        }
        // While any button is held, for instance during a drag inside a child, the cursor is left
        // alone.
        if (mouse->buttons() != Qt::NoButton)
            return false;
        const QPoint position = mouse->position().toPoint();
        const Qt::Edges edges =
            CanResize() ? EdgesAt(position, size(), kResizeMargin) : Qt::Edges();
        if (edges) {
            native->setCursor(CursorFor(edges));
            edgeCursorShown_ = true;
            // Kept from the widgets below, which would put their own cursor back.
            return true;
        }
        // Leaving the edge band restores the cursor just once: the child's under the pointer, or
        // the window's own.
        if (edgeCursorShown_) {
            edgeCursorShown_ = false;
            const QWidget* under = childAt(position);
            native->setCursor(under ? under->cursor() : cursor());
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!resizing_ || mouse->button() != Qt::LeftButton)
            return false;
        // Clearing the edges ends the fallback resize, so later moves fall through to the cursor
        // logic.
        resizing_ = {};
        return true;
    }
    case QEvent::Leave:
        // The pointer may leave straight from the edge band, so the window's own cursor goes back
        // here.
        if (edgeCursorShown_) {
            edgeCursorShown_ = false;
            native->setCursor(cursor());
        }
        return false;
    default:
        return false;
    }
}

bool Window::event(QEvent* event)
{
    // Not one of the changes QWidget passes to changeEvent.
    if (event->type() == QEvent::WindowIconChange)
        titleBar_->UpdateIcon();
    return QWidget::event(event);
}

void Window::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowTitleChange:
        // Mirrors setWindowTitle into the title bar's label.
        titleBar_->SetTitle(windowTitle());
        break;
    case QEvent::WindowStateChange:
        // Maximise, restore, minimise and full-screen changes all arrive here.
        UpdateFrame();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void Window::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole window gets the title-bar colour, showing through wherever the content paints
    // nothing.
    painter.fillRect(rect(), kTitleBarColor);
    if (CanResize()) {
        painter.setPen(QPen(kBorderColor, 1.0));
        // A one-pixel pen centred half a pixel in covers exactly the outermost row and column,
        // where the layout margin keeps the content away.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

} // namespace Sorvane
