/*
 * Lays out the circle of fifths for one look and rectangle as an ordered list of paths and
 * measured labels, each with the bounds it may paint. For each of the twelve segments, Build
 * appends a body, a hover arc if that segment is hovered, a foot, a note name and a degree label
 * where one applies, then the repeat symbol in the questioning modes. Locate and SegmentAt invert
 * this geometry for the pointer. ChangedAreas compares two looks and combines SegmentArea,
 * NoteRingArea and CentreArea into the rectangles worth repainting. The only shared state is the
 * function-local statics holding the colours and the parsed icon.
 */
#include "Controls/CircleOfFifthsScene.h"

#include "Kit/Fonts.h"
#include "Models/MusicTheory.h"

#include <QFontMetricsF>
#include <QTransform>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Sorvane {
namespace {

constexpr double kPi = std::numbers::pi;

// Radii as fractions of R: bodies reach inward to 0.75 R, the note ring to 0.65 R, the press
// target of the centre disc is 0.2 R, and the icon's larger side is 0.3 R.
constexpr double kBodyInner = 0.75;
constexpr double kFootInner = 0.65;
constexpr double kRepeatDisc = 0.2;
constexpr double kRepeatIconSpan = 0.3;

constexpr qreal kBodyPenWidth = 2.0;
constexpr qreal kHoverPenWidth = 10.0;
constexpr qreal kFootPenWidth = 1.0;
constexpr qreal kIconPenWidth = 1.0;
// Font-size floors keep labels readable on small circles: at R = 100 the note size (0.75 −
// 0.65)·100/2 = 5 rises to 15, while the degree size 0.25·100/2 = 12.5 stays above its floor of
// 10.
constexpr qreal kNoteFloor = 15.0;
constexpr qreal kDegreeFloor = 10.0;
// Room for antialiasing and mitred corners round a stroke, beyond half the pen.
constexpr qreal kStrokeMargin = 2.0;

const QColor kNoteLabelColor = QColor::fromRgb(0x76, 0xD2, 0xDB);
const QColor kRepeatColor = QColor::fromRgb(0xF0, 0x80, 0x80);
const QColor kRepeatHoveredColor = QColor::fromRgb(0x7F, 0xFF, 0xD4);
// Alpha of the degree label of a segment whose option is not selected.
constexpr double kDimmedOpacity = 0.1;

// A circular arrow pointing anticlockwise, 16 × 16.
constexpr std::string_view kRepeatIconData =
    "M6 7L7 6L4.70711 3.70711L5.19868 3.21553C5.97697 2.43724 7.03256 2 8.13323 2C11.361 2 14 "
    "4.68015 14 7.93274C14 11.2589 11.3013 14 8 14C6.46292 14 4.92913 13.4144 3.75736 "
    "12.2426L2.34315 13.6569C3.90505 15.2188 5.95417 16 8 16C12.4307 16 16 12.3385 16 "
    "7.93274C16 3.60052 12.4903 0 8.13323 0C6.50213 0 4.93783 0.647954 3.78447 "
    "1.80132L3.29289 2.29289L1 0L0 1V7H6Z";

QPen Pen(const QColor& color, qreal width)
{
    // Flat caps end open strokes (hover arc, foot) exactly at their path's end points, so they
    // stop at the segment edges.
    QPen pen(QBrush(color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10.0);
    return pen;
}

// Appends an arc round the centre from angle `from` to angle `to` (clockwise when to > from),
// starting at the path's current point, which must lie on the arc's start. Built from cubic
// pieces of at most 45 degrees with exact end points (QPainterPath::arcTo misplaces them by a
// fraction of a pixel, which shows as slivers where the arc meets the next line).
void ArcTo(QPainterPath& path, QPointF centre, double radius, double from, double to)
{
    // A 30° segment arc gives ceil((π/6)/(π/4)) = 1 piece; the max keeps one piece for a
    // zero-length arc.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / (kPi / 4))));
    const double step = (to - from) / pieces;
    // The control points lie along the tangents, at the distance that keeps the curve's middle
    // on the circle.
    const double handle = 4.0 / 3.0 * std::tan(step / 4) * radius;
    double angle = from;
    for (int i = 0; i < pieces; ++i) {
        // The last piece ends on `to` itself, so rounding from repeated addition of `step` cannot
        // leave the arc short of the next line.
        const double next = i + 1 == pieces ? to : angle + step;
        const QPointF start = CircleOfFifthsScene::PointOnCircle(centre, angle, radius);
        const QPointF end = CircleOfFifthsScene::PointOnCircle(centre, next, radius);
        // cos/sin of the angle is the unit tangent for a growing angle; with to < from, step and
        // handle are negative, so the same formula runs the arc anticlockwise, as the inner body
        // arc does.
        path.cubicTo(start + handle * QPointF(std::cos(angle), std::sin(angle)),
            end - handle * QPointF(std::cos(next), std::sin(next)), end);
        angle = next;
    }
}

// Parses the absolute commands of path data (M, L, H, V, C, Z). Anything else is refused: the
// data is a constant, and a misread icon should fail loudly.
QPainterPath ParsePathData(std::string_view data)
{
    QPainterPath path;
    std::size_t at = 0;
    const auto skipSeparators = [&] {
        while (at < data.size()
            && (std::isspace(static_cast<unsigned char>(data[at])) || data[at] == ','))
            ++at;
    };
    const auto number = [&] {
        skipSeparators();
        // strtod needs a terminated string, which a string_view need not be, so the rest of the
        // data is copied for each number; this parsing runs only when the icon is first built.
        const std::string rest(data.substr(at));
        char* end = nullptr;
        const double value = std::strtod(rest.c_str(), &end);
        // strtod leaves `end` at the start when nothing converts, which here means a coordinate is
        // missing.
        if (end == rest.c_str())
            throw std::invalid_argument("Path data: a number is missing.");
        at += static_cast<std::size_t>(end - rest.c_str());
        return value;
    };
    // Tells whether another coordinate starts after the arguments just read, so a command repeats
    // without its letter.
    const auto numberFollows = [&] {
        skipSeparators();
        return at < data.size()
            && (std::isdigit(static_cast<unsigned char>(data[at])) || data[at] == '-'
                || data[at] == '+' || data[at] == '.');
    };

    // Zero until the first letter; numbers before any command throw.
    char command = 0;
    while (true) {
        skipSeparators();
        if (at >= data.size())
            break;
        // Lowercase (relative) letters are also taken as commands here and then throw at the
        // default case.
        if (std::isalpha(static_cast<unsigned char>(data[at])))
            command = data[at++];
        else if (command == 0)
            throw std::invalid_argument("Path data must begin with a command.");
        // Numbers after a command's own repeat it; after a move they are lines.
        do {
            switch (command) {
            case 'M': {
                // x is read into a local first because the order in which function arguments are
                // evaluated is unspecified, and the two reads must happen in order.
                const double x = number();
                path.moveTo(x, number());
                // Per path data rules, pairs after a move are lines, so the command becomes L for
                // the repeats.
                command = 'L';
                break;
            }
            case 'L': {
                const double x = number();
                path.lineTo(x, number());
                break;
            }
            case 'H':
                // A horizontal line keeps the current y; V below keeps the current x.
                path.lineTo(number(), path.currentPosition().y());
                break;
            case 'V':
                path.lineTo(path.currentPosition().x(), number());
                break;
            case 'C': {
                // Each coordinate goes into its own local for the same reason of evaluation order.
                const double x1 = number();
                const double y1 = number();
                const double x2 = number();
                const double y2 = number();
                const double x = number();
                path.cubicTo(x1, y1, x2, y2, x, number());
                break;
            }
            case 'Z':
                path.closeSubpath();
                break;
            default:
                throw std::invalid_argument("Path data: unsupported command.");
            }
        } while (command != 'Z' && numberFollows());
    }
    return path;
}

// The control-point rectangle always contains the curves. Its margin is a full pen width, not
// half, which leaves room for mitred corners, plus kStrokeMargin for antialiasing; an unstroked
// shape keeps only the latter.
void Bound(CircleOfFifthsScene::Element& shape)
{
    const qreal margin =
        shape.pen.style() == Qt::NoPen ? kStrokeMargin : shape.pen.widthF() + kStrokeMargin;
    shape.bounds = shape.path.controlPointRect().adjusted(-margin, -margin, margin, margin);
}

// A text centred on a point, measured as it will be drawn.
CircleOfFifthsScene::Element Label(CircleOfFifthsScene::Kind kind, int segment, QString text,
    QFont font, qreal fontSize, QColor color, QPointF centre)
{
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    const qreal height = metrics.height();
    CircleOfFifthsScene::Element element;
    element.kind = kind;
    element.segment = segment;
    element.text = std::move(text);
    element.font = std::move(font);
    element.fontSize = fontSize;
    element.color = color;
    element.centre = centre;
    // Layout box centred on the point: advance width by line height.
    element.box = QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
    // With top at the box's top, a baseline of top + ascent makes the drawn text fill the box as
    // measured; with height 20, ascent 16 and centre y 100, the top is 90 and the baseline 106.
    element.baseline = element.box.top() + metrics.ascent();
    // Glyphs may reach a little beyond their advance and line.
    const qreal spill = fontSize / 4;
    element.bounds = element.box.adjusted(-spill, -spill, spill, spill);
    return element;
}

// "Dflat" is shown as D♭; a natural as it is.
QString NoteText(std::string_view name)
{
    // Only the first letter is kept; any longer name gets the flat sign after it.
    QString text = QString::fromLatin1(name.data(), 1);
    if (name.size() > 1)
        text += QChar(0x266D);
    return text;
}

} // namespace

const std::array<QColor, 12>& CircleOfFifthsScene::SegmentColors()
{
    static const std::array<QColor, 12> colors{QColor::fromRgb(0x00A933), QColor::fromRgb(0x79D513),
        QColor::fromRgb(0xFFE400), QColor::fromRgb(0xFFBE00), QColor::fromRgb(0xFF8000),
        QColor::fromRgb(0xFF3E00), QColor::fromRgb(0xFF0000), QColor::fromRgb(0xC2003D),
        QColor::fromRgb(0x810081), QColor::fromRgb(0x662B99), QColor::fromRgb(0x336699),
        QColor::fromRgb(0x198066)};
    return colors;
}

QPointF CircleOfFifthsScene::PointOnCircle(QPointF centre, double angle, double radius)
{
    // Angle 0 is straight up at (cx, cy − r) and π/2 is to the right at (cx + r, cy): clockwise,
    // with y pointing down.
    return {centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle)};
}

int CircleOfFifthsScene::SegmentAt(double dx, double dy)
{
    // The arguments are swapped and dy negated so the angle counts clockwise from twelve o'clock,
    // as PointOnCircle does.
    double angle = std::atan2(dx, -dy);
    if (!std::isfinite(angle))
        return 0;
    if (angle < 0)
        angle += 2 * kPi;
    // The half-segment shift makes each segment start at its lower edge. A point to the right
    // gives π/2 + π/12, divided by π/6 is 3.5, so segment 3; a point just left of straight up is
    // near 2π, and after the shift and wrap it falls to segment 0.
    angle += kSegmentAngle / 2;
    if (angle >= 2 * kPi)
        angle -= 2 * kPi;
    // The modulo keeps a quotient that rounds up to exactly 12 in range.
    return static_cast<int>(angle / kSegmentAngle) % 12;
}

CircleOfFifthsScene::Target CircleOfFifthsScene::Locate(QPointF point, const QRectF& bounds)
{
    const double radius = RadiusOf(bounds);
    const QPointF centre = bounds.center();
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    const double distance = std::hypot(dx, dy);
    // At R = 100, distance 10 is the centre, 80 a segment, and 70 (the note ring) or exactly 75
    // gives nothing.
    if (distance < kRepeatDisc * radius)
        return {Target::Kind::RepeatButton, -1};
    if (kBodyInner * radius < distance && distance < radius)
        return {Target::Kind::Segment, SegmentAt(dx, dy)};
    return {};
}

const QPainterPath& CircleOfFifthsScene::RepeatIconPath()
{
    // Parsed once on first use; a parse error throws from that call.
    static const QPainterPath path = ParsePathData(kRepeatIconData);
    return path;
}

QRectF CircleOfFifthsScene::SegmentArea(const QRectF& bounds, int segment)
{
    const double r = RadiusOf(bounds);
    const QPointF c = bounds.center();
    // For segment 0, s = −15° and e = 15°.
    const double s = segment * kSegmentAngle - kSegmentAngle / 2;
    const double e = s + kSegmentAngle;
    // The sector's corners, and the points of the rim where it crosses an axis.
    QRectF area(PointOnCircle(c, s, r), QSizeF());
    for (const double angle : {s, e}) {
        for (const double radius : {kBodyInner * r, r})
            area |= QRectF(PointOnCircle(c, angle, radius), QSizeF());
    }
    // Quarters −1 to 4 cover every axis a span from −15° to 345° can contain, such as 0° inside
    // segment 0.
    for (int quarter = -1; quarter <= 4; ++quarter) {
        const double axis = quarter * kPi / 2;
        if (s < axis && axis < e)
            area |= QRectF(PointOnCircle(c, axis, r), QSizeF());
    }
    // The hover band reaches half its width beyond the rim; a label held at its floor size may
    // be wider than a small body.
    const qreal band = kHoverPenWidth / 2 + kStrokeMargin;
    area.adjust(-band, -band, band, band);
    // The label allowance, 4 sizes wide and 2 high around the label centre, matches Build's degree
    // size.
    const qreal labelSize = std::max(kDegreeFloor, (1.0 - kBodyInner) * r / 2);
    const QPointF label = PointOnCircle(c, segment * kSegmentAngle, (1.0 + kBodyInner) * r / 2);
    return area
        | QRectF(label - QPointF(2 * labelSize, labelSize), QSizeF(4 * labelSize, 2 * labelSize));
}

QRectF CircleOfFifthsScene::NoteRingArea(const QRectF& bounds)
{
    const double r = RadiusOf(bounds);
    // At R = 100 the note size is 15 and 70 + 22.5 = 92.5 exceeds 75, so half is 94.5; the square
    // also covers the foot strokes at 0.75 R.
    const qreal noteSize = std::max(kNoteFloor, (kBodyInner - kFootInner) * r / 2);
    // A note name is narrower and lower than one and a half times its size.
    const qreal half = std::max(kBodyInner * r, (kBodyInner + kFootInner) * r / 2 + 1.5 * noteSize)
        + kStrokeMargin;
    return {bounds.center() - QPointF(half, half), QSizeF(2 * half, 2 * half)};
}

QRectF CircleOfFifthsScene::CentreArea(const QRectF& bounds)
{
    // At R = 100 this is 15 + 1 + 2 = 18, a 36-wide square.
    const qreal half = kRepeatIconSpan * RadiusOf(bounds) / 2 + kIconPenWidth + kStrokeMargin;
    return {bounds.center() - QPointF(half, half), QSizeF(2 * half, 2 * half)};
}

std::optional<std::vector<QRectF>> CircleOfFifthsScene::ChangedAreas(
    const CircleOfFifthsLook& before, const CircleOfFifthsLook& after, const QRectF& bounds)
{
    // The mode, scale mode and outline reach every segment's label or outline, so no area list can
    // be given.
    if (before.gameMode != after.gameMode || before.scaleMode != after.scaleMode
        || before.outline != after.outline)
        return std::nullopt;
    std::vector<QRectF> areas;
    for (int i = 0; i < 12; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Each of pressed, revealed and hovered is compared only by whether it names segment i, so
        // a hover moving from 3 to 4 yields the areas of 3 and 4 alone.
        const bool changed = before.included[at] != after.included[at]
            || (before.pressedSegment == i) != (after.pressedSegment == i)
            || (before.revealedSegment == i) != (after.revealedSegment == i)
            || (before.hoveredSegment == i) != (after.hoveredSegment == i);
        if (changed)
            areas.push_back(SegmentArea(bounds, i));
    }
    if (before.repeatHovered != after.repeatHovered)
        areas.push_back(CentreArea(bounds));
    // Offsets are compared exactly, so each frame of a turn adds the note ring area; equal looks
    // give an empty list.
    if (before.displayedTonic != after.displayedTonic
        || before.rotationOffset != after.rotationOffset)
        areas.push_back(NoteRingArea(bounds));
    return areas;
}

const CircleOfFifthsScene::Element* CircleOfFifthsScene::Find(Kind kind, int segment) const
{
    for (const Element& element : elements_) {
        // Linear search; only the first match counts, and the repeat icon is found with segment
        // −1.
        if (element.kind == kind && element.segment == segment)
            return &element;
    }
    return nullptr;
}

CircleOfFifthsScene CircleOfFifthsScene::Build(const CircleOfFifthsLook& look, const QRectF& bounds)
{
    CircleOfFifthsScene scene;
    const double r = RadiusOf(bounds);
    const QPointF c = bounds.center();
    scene.radius_ = r;
    scene.centre_ = c;
    // At most five elements per segment, plus the icon.
    scene.elements_.reserve(12 * 5 + 1);

    const bool diatonic = look.gameMode == GameMode::Diatonics;
    const qreal noteSize = std::max(kNoteFloor, (kBodyInner - kFootInner) * r / 2);
    const qreal degreeSize = std::max(kDegreeFloor, (1.0 - kBodyInner) * r / 2);
    const QFont noteFont = Fonts::Make(Fonts::NotoSansFamilies(), noteSize);
    const QFont degreeFont = Fonts::Make(Fonts::NotoSansFamilies(), degreeSize);
    const QFont numeralFont = Fonts::Make(Fonts::SerifFamilies(), degreeSize, 700);
    const QPen outlinePen = Pen(look.outline, kBodyPenWidth);
    const QPen footPen = Pen(look.outline, kFootPenWidth);

    for (int i = 0; i < 12; ++i) {
        const QColor& color = SegmentColors()[static_cast<std::size_t>(i)];
        const double s = i * kSegmentAngle - kSegmentAngle / 2;
        const double e = s + kSegmentAngle;
        const double m = s + kSegmentAngle / 2;
        // A pressed or revealed segment is filled in its colour and gets a white label.
        const bool active = look.pressedSegment == i || look.revealedSegment == i;

        // The body: outer arc clockwise, in along the end radius, inner arc back, closed.
        const double inner = kBodyInner * r;
        // ArcTo continues from the current point, so the path starts at the outer arc's start.
        const QPointF p1 = PointOnCircle(c, s, r);
        const QPointF p3 = PointOnCircle(c, e, inner);
        Element body;
        body.kind = Kind::SegmentBody;
        body.segment = i;
        body.path.moveTo(p1);
        ArcTo(body.path, c, r, s, e);
        body.path.lineTo(p3);
        ArcTo(body.path, c, inner, e, s);
        body.path.closeSubpath();
        body.pen = outlinePen;
        // An inactive body has no fill and shows only its outline.
        if (active)
            body.fill = color;
        Bound(body);
        scene.elements_.push_back(std::move(body));

        // An open arc along the outer rim, stroked 10 wide in the segment's colour with no fill.
        if (look.hoveredSegment == i) {
            Element hover;
            hover.kind = Kind::HoverArc;
            hover.segment = i;
            hover.path.moveTo(p1);
            ArcTo(hover.path, c, r, s, e);
            hover.pen = Pen(color, kHoverPenWidth);
            Bound(hover);
            scene.elements_.push_back(std::move(hover));
        }

        // The foot turns with the note ring. Its outer edge is left open: the body's inner arc
        // lies there at rest.
        const double footInner = kFootInner * r;
        // Only the foot and note name add the rotation offset; the body and degree label stay put.
        const double fs = s + look.rotationOffset;
        const double fe = e + look.rotationOffset;
        Element foot;
        foot.kind = Kind::SegmentFoot;
        foot.segment = i;
        foot.path.moveTo(PointOnCircle(c, fe, inner));
        foot.path.lineTo(PointOnCircle(c, fe, footInner));
        ArcTo(foot.path, c, footInner, fe, fs);
        foot.path.lineTo(PointOnCircle(c, fs, inner));
        foot.pen = footPen;
        Bound(foot);
        scene.elements_.push_back(std::move(foot));

        // The note name sits midway across the note ring at the turned mid-angle.
        scene.elements_.push_back(Label(Kind::NoteLabel, i,
            NoteText(MusicTheory::NoteAtDegree(look.displayedTonic, i + 1, true)), noteFont,
            noteSize, kNoteLabelColor,
            PointOnCircle(c, m + look.rotationOffset, (inner + footInner) / 2)));

        const std::string_view degree = MusicTheory::DegreesByFifths[static_cast<std::size_t>(i)];
        QColor labelColor = Qt::white;
        // An inactive label takes the segment's colour, nearly transparent when the option is not
        // selected.
        if (!active) {
            labelColor = color;
            if (!look.included[static_cast<std::size_t>(i)])
                labelColor.setAlphaF(kDimmedOpacity);
        }
        const QPointF labelCentre = PointOnCircle(c, m, (r + inner) / 2);
        if (diatonic) {
            // Degrees outside the mode carry no triad and get no label.
            if (const auto triad = MusicTheory::TriadQuality(degree, look.scaleMode)) {
                scene.elements_.push_back(Label(Kind::DegreeLabel, i,
                    QString::fromUtf8(
                        triad->first.data(), static_cast<qsizetype>(triad->first.size())),
                    numeralFont, degreeSize, labelColor, labelCentre));
            }
        } else {
            scene.elements_.push_back(Label(Kind::DegreeLabel, i,
                QString::fromUtf8(degree.data(), static_cast<qsizetype>(degree.size())), degreeFont,
                degreeSize, labelColor, labelCentre));
        }
    }

    const bool asks = look.gameMode == GameMode::Interactive || look.gameMode == GameMode::Melody
        || look.gameMode == GameMode::Diatonics;
    if (asks) {
        const QPainterPath& icon = RepeatIconPath();
        const QRectF iconBounds = icon.boundingRect();
        const double size = std::max(iconBounds.width(), iconBounds.height());
        // The icon's larger side is scaled to 0.3 R: at R = 100 its 16 units become 30 wide.
        const double scale = kRepeatIconSpan * r / size;
        // The geometry is scaled, not the pen: the outline stays 1 wide at any size.
        const QTransform place = QTransform::fromTranslate(-size / 2, -size / 2)
            * QTransform::fromScale(scale, scale) * QTransform::fromTranslate(c.x(), c.y());
        const QColor iconColor = look.repeatHovered ? kRepeatHoveredColor : kRepeatColor;
        Element repeat;
        repeat.kind = Kind::RepeatIcon;
        repeat.path = place.map(icon);
        repeat.pen = Pen(iconColor, kIconPenWidth);
        // Pen and fill share one colour, so the outline only thickens the solid symbol.
        repeat.fill = iconColor;
        Bound(repeat);
        scene.elements_.push_back(std::move(repeat));
    }
    return scene;
}

} // namespace Sorvane
