/*
 * Wraps the Fusion style and overrides what the kit draws itself: check box indicators, arrow
 * indicators as chevrons, and no focus rectangle. It also sets a larger indicator with wider label
 * spacing and makes combo box lists open below. Every other element, metric and hint goes to
 * Fusion. Widgets that paint their own arrows also call DrawChevron directly.
 */
#include "Kit/KitStyle.h"

#include "Kit/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace Sorvane {
namespace {

constexpr int kIndicatorSize = 18;

void DrawCheckIndicator(const QStyleOption& option, QPainter& painter)
{
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool ticked = option.state & QStyle::State_On;
    // State_NoChange is the partly checked state of a tristate check box.
    const bool partly = option.state & QStyle::State_NoChange;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool focused = option.state & QStyle::State_HasFocus;

    // Inset 1.5 pixels to leave room for the focus ring drawn around the box; an 18-pixel
    // indicator gives a 15-pixel box.
    const QRectF box = QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A disabled indicator is drawn in its usual colours at reduced opacity.
    if (!enabled)
        painter.setOpacity(0.45);

    if (focused) {
        QColor ring = ThemeColor::FocusRing();
        ring.setAlphaF(0.55);
        painter.setPen(QPen(ring, 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(-1.5, -1.5, 1.5, 1.5), 5.5, 5.5);
    }

    // A partly checked box is filled like a ticked one and differs only in its mark; the border
    // brightens on hover only while enabled.
    const bool filled = ticked || partly;
    const QColor border = filled ? PrimaryColor()
        : hovered && enabled     ? ThemeColor::MutedForeground()
                                 : ThemeColor::StrongBorder();
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(filled ? PrimaryColor() : ThemeColor::Input());
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4.0, 4.0);

    QPen mark(ThemeColor::PrimaryForeground(), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(mark);
    painter.setBrush(Qt::NoBrush);
    if (ticked) {
        // Maps fractions of the box to points, so the tick scales with the box: on a 15-pixel box,
        // (0.26, 0.52) lies 3.9 right of and 7.8 below its corner.
        const auto at = [&](qreal x, qreal y) {
            return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
        };
        QPainterPath path(at(0.26, 0.52));
        path.lineTo(at(0.43, 0.69));
        path.lineTo(at(0.75, 0.33));
        painter.drawPath(path);
    } else if (partly) {
        const qreal y = box.center().y();
        painter.drawLine(QPointF(box.left() + 0.28 * box.width(), y),
            QPointF(box.right() - 0.28 * box.width(), y));
    }
    painter.restore();
}

} // namespace

KitStyle::KitStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{ }

void KitStyle::DrawChevron(QPainter& painter, const QRectF& area, const QColor& colour, bool down)
{
    // Half the chevron's width: at most 4.5 pixels, less in a small area; a 6 by 20 area gives 3.
    const qreal half = std::min<qreal>(4.5, std::min(area.width(), area.height()) / 2.0);
    const QPointF centre = area.center();
    // With half at 4.5 and pointing down, the arms' ends sit 2.25 above the centre and the point
    // 2.25 below; up swaps them.
    const qreal rise = down ? half / 2.0 : -half / 2.0;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path(centre + QPointF(-half, -rise));
    path.lineTo(centre + QPointF(0, rise));
    path.lineTo(centre + QPointF(half, -rise));
    painter.drawPath(path);
    painter.restore();
}

void KitStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_IndicatorCheckBox:
        DrawCheckIndicator(*option, *painter);
        return;
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowUp:
        // Arrow indicators asked of the style become the kit's chevron, muted or greyed by the
        // enabled state.
        DrawChevron(*painter, option->rect,
            option->state & State_Enabled ? ThemeColor::MutedForeground()
                                          : ThemeColor::DisabledForeground(),
            element == PE_IndicatorArrowDown);
        return;
    case PE_FrameFocusRect:
        // Check boxes show their focus on the indicator; the other controls draw their own ring
        // or take it from the style sheet.
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

int KitStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return kIndicatorSize;
    case PM_CheckBoxLabelSpacing:
        return 10;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int KitStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
    QStyleHintReturn* returnData) const
{
    switch (hint) {
    // A combo box opens a list below itself rather than a menu over its current item.
    case SH_ComboBox_Popup:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

} // namespace Sorvane
