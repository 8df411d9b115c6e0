#pragma once

#include "Kit/Theme.h"
#include "Models/GameMode.h"
#include "Models/Key.h"
#include "Models/ScaleMode.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <array>
#include <numbers>
#include <optional>
#include <vector>

namespace Sorvane {

// Everything the drawing of the circle of fifths depends on at one moment.
struct CircleOfFifthsLook
{
    GameMode gameMode = GameMode::Freeplay;
    ScaleMode scaleMode = ScaleMode::Ionian;
    // The tonic the note ring names, and how far the ring is turned from rest (radians,
    // clockwise).
    Key displayedTonic = Key::C;
    double rotationOffset = 0.0;
    QColor outline = PrimaryColor();
    // Per segment: whether its degree option is selected. A segment that is not shows its label
    // dimmed.
    std::array<bool, 12> included{};
    std::optional<int> pressedSegment;
    // The segment of the answer the game reveals.
    std::optional<int> revealedSegment;
    std::optional<int> hoveredSegment;
    bool repeatHovered = false;

    bool operator==(const CircleOfFifthsLook&) const = default;
};

// The circle of fifths as a list of shapes and texts, in the order they are drawn, for a look
// and the rectangle the circle fills. Building it measures texts but paints nothing, so what is
// drawn can be checked without a painter; the control's paint routine only walks the list.
//
// Geometry: R is half the smaller side of the rectangle and the centre is the rectangle's.
// Angles are radians clockwise from twelve o'clock. Segment i, the degree i fifths above the
// tonic, spans i·30° ± 15°. Rings: segment bodies from 0.75 R to R, the note ring from 0.65 R to
// 0.75 R, the centre disc below 0.2 R. The hover band is 10 wide on the outer rim, so it reaches
// 5 beyond R: keep that much room around the rectangle.
class CircleOfFifthsScene
{
public:
    enum class Kind
    {
        SegmentBody,
        HoverArc,
        // The segment's part of the note ring; turns with the ring.
        SegmentFoot,
        NoteLabel,
        DegreeLabel,
        RepeatIcon,
    };

    struct Element
    {
        // Whether the element turns with the note ring. Nothing else overlaps the ring, so
        // these may be drawn after the rest without changing the picture.
        bool OnNoteRing() const { return kind == Kind::SegmentFoot || kind == Kind::NoteLabel; }

        Kind kind = Kind::SegmentBody;
        // The segment the element belongs to; -1 for the centre.
        int segment = -1;

        // Shapes: the outline and the fill, none for a transparent inside.
        QPainterPath path;
        QPen pen{Qt::NoPen};
        std::optional<QColor> fill;

        // Texts, drawn in `color` with their layout box (advance width by line height) centred
        // on `centre`, the baseline `baseline`.
        QString text;
        QFont font;
        qreal fontSize = 0.0;
        QColor color;
        QPointF centre;
        QRectF box;
        qreal baseline = 0.0;

        // Everything the element may paint, antialiasing and pen included.
        QRectF bounds;
    };

    // Where a point of the rectangle falls.
    struct Target
    {
        enum class Kind
        {
            // The note ring, the gap round the centre disc, the rim itself, the corners.
            None,
            RepeatButton,
            Segment,
        };
        Kind kind = Kind::None;
        int segment = -1;

        bool operator==(const Target&) const = default;
    };

    static constexpr double kSegmentAngle = std::numbers::pi / 6.0;

    static CircleOfFifthsScene Build(const CircleOfFifthsLook& look, const QRectF& bounds);

    // The segment colours, by segment.
    static const std::array<QColor, 12>& SegmentColors();

    static double RadiusOf(const QRectF& bounds)
    {
        return std::min(bounds.width(), bounds.height()) / 2;
    }
    static QPointF PointOnCircle(QPointF centre, double angle, double radius);

    // The inverse of the drawing's geometry: the centre disc strictly inside 0.2 R, a segment
    // strictly between 0.75 R and R, nothing elsewhere (the borders included).
    static Target Locate(QPointF point, const QRectF& bounds);
    // The segment holding the direction (dx, dy) from the centre (y downwards): segment i takes
    // the angles from i·30° − 15° up to but not including i·30° + 15°. A direction that is not a
    // number gives 0.
    static int SegmentAt(double dx, double dy);

    // The repeat symbol as given, a circular arrow in a 16 × 16 box.
    static const QPainterPath& RepeatIconPath();

    // What may change when part of the look changes, for repainting no more than that: a
    // segment's body with its hover band and degree label; the note ring with its names; the
    // centre with the repeat symbol.
    static QRectF SegmentArea(const QRectF& bounds, int segment);
    static QRectF NoteRingArea(const QRectF& bounds);
    static QRectF CentreArea(const QRectF& bounds);
    // The areas in which two looks of a circle in the same bounds may be drawn differently; none
    // when they may differ anywhere (another mode or outline colour).
    static std::optional<std::vector<QRectF>> ChangedAreas(
        const CircleOfFifthsLook& before, const CircleOfFifthsLook& after, const QRectF& bounds);

    QPointF Centre() const { return centre_; }
    double Radius() const { return radius_; }
    const std::vector<Element>& Elements() const { return elements_; }
    // The first element of the kind for the segment, or none.
    const Element* Find(Kind kind, int segment) const;

private:
    QPointF centre_;
    double radius_ = 0.0;
    std::vector<Element> elements_;
};

} // namespace Sorvane
