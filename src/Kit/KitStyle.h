#pragma once

#include <QProxyStyle>

namespace Sorvane {

// Fusion with the kit's own indicators: rounded check boxes filled with the accent when ticked,
// a chevron for the combo boxes' arrow and a quiet focus ring. Everything else is Fusion's, under
// the theme's palette and style sheet. Painted antialiased in logical coordinates, so it stays
// crisp at any device pixel ratio.
class KitStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    KitStyle();

    // The kit's chevron, centred in the area: pointing down (a closed list, a collapsed
    // expander) or up.
    static void DrawChevron(QPainter& painter, const QRectF& area, const QColor& colour, bool down);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr, QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace Sorvane
