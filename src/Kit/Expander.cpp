/*
 * Implements a collapsible section. A checkable header button holds the expanded state, and its
 * toggled signal shows or hides the body, repaints the expander and emits ExpandedChanged.
 * IsExpanded and SetExpanded only pass through to the header. The expander paints its rounded
 * border and the line under an expanded header; the header paints its own text, focus ring and
 * chevron.
 */
#include "Kit/Expander.h"

#include "Kit/Fonts.h"
#include "Kit/KitStyle.h"
#include "Kit/Theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace Sorvane {
namespace {

constexpr qreal kRadius = 8;
constexpr qreal kHeaderSidePadding = 16;

// The header: its text on the left, a chevron on the right that points down while collapsed and
// up while expanded.
class ExpanderHeader final : public QAbstractButton
{
public:
    explicit ExpanderHeader(QWidget* parent)
        : QAbstractButton(parent)
    {
        // Checkable, so the button's checked state is the expanded state and each click or Space
        // toggles it.
        setCheckable(true);
        setFocusPolicy(Qt::StrongFocus);
        // Hover events repaint the header when the pointer enters or leaves, which the chevron's
        // colour depends on.
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        setFont(Fonts::Make(Fonts::InterfaceFamilies(), Expander::kHeaderFontSize, 500));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const int textWidth = fontMetrics().horizontalAdvance(text());
        // The side padding on both ends, the text, and 24 pixels for the chevron: a 100-pixel text
        // gives 16 + 100 + 16 + 24 = 156 wide, 44 high.
        return {static_cast<int>(2 * kHeaderSidePadding) + textWidth + 24, Expander::kHeaderHeight};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (hasFocus()) {
            QColor ring = ThemeColor::FocusRing();
            ring.setAlphaF(0.6f);
            painter.setPen(QPen(ring, 2.0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
        }

        const QColor textColour =
            isEnabled() ? ThemeColor::Foreground() : ThemeColor::DisabledForeground();
        painter.setPen(textColour);
        // The text stops 20 pixels short of the right padding, leaving room for the 10-pixel
        // chevron.
        const QRectF textArea =
            area.adjusted(kHeaderSidePadding - 1, 0, -kHeaderSidePadding - 20, 0);
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, text());

        const QColor chevronColour =
            underMouse() && isEnabled() ? ThemeColor::Foreground() : ThemeColor::MutedForeground();
        KitStyle::DrawChevron(painter,
            QRectF(area.right() - kHeaderSidePadding - 10, area.top(), 10, area.height()),
            chevronColour, !isChecked());
    }
};

} // namespace

Expander::Expander(const QString& header, QWidget* parent)
    : QWidget(parent)
    , header_(new ExpanderHeader(this))
    , body_(new QWidget(this))
{
    header_->setText(header);
    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    // Hidden to match the unchecked header; toggled is not emitted for the initial state, so this
    // line alone sets it.
    body_->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(body_);

    // The one place the body follows the state, for clicks and SetExpanded alike; update repaints
    // the divider line.
    connect(header_, &QAbstractButton::toggled, this, [this](bool expanded) {
        body_->setVisible(expanded);
        update();
        emit ExpandedChanged(expanded);
    });
}

QString Expander::Header() const
{
    return header_->text();
}

void Expander::SetHeader(const QString& text)
{
    header_->setText(text);
    // The header's size hint depends on its text width, so its layout must measure it again.
    header_->updateGeometry();
}

void Expander::SetContent(QWidget* content)
{
    // The old content leaves the layout now but is deleted only from the event loop, so code still
    // running inside it is not cut short.
    if (content_) {
        body_->layout()->removeWidget(content_);
        content_->deleteLater();
    }
    content_ = content;
    body_->layout()->addWidget(content_);
}

bool Expander::IsExpanded() const
{
    return header_->isChecked();
}

void Expander::SetExpanded(bool expanded)
{
    // Setting the state it already has emits no toggled, and so no ExpandedChanged.
    header_->setChecked(expanded);
}

void Expander::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(ThemeColor::Border(), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, kRadius, kRadius);
    if (IsExpanded()) {
        const qreal y = header_->y() + header_->height() - 0.5;
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    }
}

} // namespace Sorvane
