/*
 * Checks the geometry, styling and hit testing of the circle-of-fifths scene that
 * CircleOfFifthsScene::Build makes from a CircleOfFifthsLook and a layout rectangle. Most cases
 * build a 400 × 300 scene, whose circle has centre (200, 150) and radius R = 150. They find its
 * elements by kind and segment with Find, or read them in order from Elements, and compare them
 * with points from PointOnCircle. Angles run clockwise from the top, so PointOnCircle gives x = cx
 * + r sin a and y = cy − r cos a; segment 0's corner (161.18, 5.11) is that point at −15° and r =
 * 150. Corners reduces a path to its move, line and curve end points so outlines can be compared
 * point by point, and Texts lays out the labels of one kind by segment.
 */
#include "Controls/CircleOfFifthsScene.h"
#include "Kit/Fonts.h"
#include "Models/MusicTheory.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace Sorvane {
namespace {

using Kind = CircleOfFifthsScene::Kind;
using Target = CircleOfFifthsScene::Target;

// Angles below are built in radians from this, since PointOnCircle and rotationOffset take
// radians.
constexpr double kPi = std::numbers::pi;
// The layout rectangle most cases share: its smaller side, 300, gives R = 150, and its centre is
// (200, 150).
const QRectF k400x300(0, 0, 400, 300);

// Turns an angle in degrees into radians; the result is what it returns, whatever the parameter
// name suggests.
double Degrees(double d)
{
    return d * kPi / 180.0;
}

// A look with every entry of included set, so no degree label starts dimmed; all other fields keep
// their defaults.
CircleOfFifthsLook AllIncluded()
{
    CircleOfFifthsLook look;
    look.included.fill(true);
    return look;
}

// The points a path moves, draws lines and curves to, in order (an arc drawn as several curves
// gives several points).
std::vector<QPointF> Corners(const QPainterPath& path)
{
    std::vector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto element = path.elementAt(i);
        // Qt stores a cubic as one CurveToElement holding the first control point, followed by two
        // CurveToDataElements. Only the last data element, the one not followed by another, is the
        // curve's end, so control points never enter the list.
        const bool curveEnd = element.type == QPainterPath::CurveToDataElement
            && (i + 1 == path.elementCount()
                || path.elementAt(i + 1).type != QPainterPath::CurveToDataElement);
        // A line closing the subpath is a LineTo back to the start, so a closed shape ends on its
        // first point.
        if (element.isMoveTo() || element.isLineTo() || curveEnd)
            points.emplace_back(element.x, element.y);
    }
    return points;
}

// Both coordinates must differ by less than the tolerance; 0.01 suits the two-decimal figures
// written in the cases.
bool Near(QPointF a, QPointF b, double tolerance = 0.01)
{
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance;
}

std::vector<std::string> Texts(const CircleOfFifthsScene& scene, Kind kind)
{
    // Every slot starts as "-", so a segment with no element of that kind reads "-". The Diatonics
    // cases expect exactly that for degrees outside the mode.
    std::vector<std::string> texts(12, "-");
    for (const auto& element : scene.Elements()) {
        // Filtering by kind first matters: the repeat icon's segment is −1 and would not fit the
        // index.
        if (element.kind == kind)
            texts[static_cast<std::size_t>(element.segment)] = element.text.toStdString();
    }
    return texts;
}

TEST(CircleOfFifthsSceneTest, RingsRadiiAndSizesOfA400By300Circle)
{
    const auto scene = CircleOfFifthsScene::Build(AllIncluded(), k400x300);
    // R is half the smaller side: min(400, 300) / 2 = 150.
    EXPECT_DOUBLE_EQ(scene.Radius(), 150.0);
    EXPECT_EQ(scene.Centre(), QPointF(200, 150));

    // Segment 0: outer arc clockwise from (161.18, 5.11) to (238.82, 5.11), in along the end
    // radius to 112.5, back along the inner arc, closed.
    const auto* body = scene.Find(Kind::SegmentBody, 0);
    ASSERT_NE(body, nullptr);
    // The outer arc may be drawn as several curves, so its end is searched for below rather than
    // taken at a fixed index.
    const auto corners = Corners(body->path);
    ASSERT_GE(corners.size(), 4U);
    EXPECT_TRUE(Near(corners.front(), {161.18, 5.11}));
    // The inner arc's ends, at ±15° and 0.75 R = 112.5 from the centre.
    const QPointF innerEnd = CircleOfFifthsScene::PointOnCircle({200, 150}, Degrees(15), 112.5);
    const QPointF innerStart = CircleOfFifthsScene::PointOnCircle({200, 150}, Degrees(-15), 112.5);
    const auto outerEnd = std::find_if(corners.begin(), corners.end(), [](QPointF p) {
        return Near(p, {238.82, 5.11});
    });
    ASSERT_NE(outerEnd, corners.end());
    ASSERT_NE(outerEnd + 1, corners.end());
    // After the outer arc, the next corner must be the straight line in along the end radius to
    // the inner arc.
    EXPECT_TRUE(Near(*(outerEnd + 1), innerEnd));
    // Closed: the inner arc ends at the start radius and a line goes back out to the start.
    EXPECT_TRUE(Near(corners[corners.size() - 2], innerStart));
    EXPECT_TRUE(Near(corners.back(), {161.18, 5.11}));
    // Flat caps and mitre joins keep the 2-wide outline from bulging past a segment's corners.
    EXPECT_EQ(body->pen.widthF(), 2.0);
    EXPECT_EQ(body->pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(body->pen.joinStyle(), Qt::MiterJoin);

    // Segment 3 lies at 90°, so its degree label centres 0.875 R = 131.25 right of the centre, at
    // (331.25, 150). Its font size is R / 8 = 18.75.
    const auto* degree = scene.Find(Kind::DegreeLabel, 3);
    ASSERT_NE(degree, nullptr);
    EXPECT_TRUE(Near(degree->centre, {331.25, 150}));
    EXPECT_TRUE(Near(degree->box.center(), {331.25, 150}));
    EXPECT_DOUBLE_EQ(degree->fontSize, 18.75);
    // Segment 6 lies at 180°, so its note label sits 0.7 R = 105 below the centre, at (200, 255).
    const auto* note = scene.Find(Kind::NoteLabel, 6);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(Near(note->centre, {200, 255}));
    EXPECT_DOUBLE_EQ(note->fontSize, 15.0);

    // The note ring's foot: open, 1 wide, from 112.5 in to 97.5 and round.
    const auto* foot = scene.Find(Kind::SegmentFoot, 0);
    // The foot goes from the inner arc's end down to 0.65 R = 97.5, along the small arc, and back
    // out to the inner arc's start.
    ASSERT_NE(foot, nullptr);
    const auto footCorners = Corners(foot->path);
    EXPECT_TRUE(Near(footCorners.front(), innerEnd));
    EXPECT_TRUE(
        Near(footCorners[1], CircleOfFifthsScene::PointOnCircle({200, 150}, Degrees(15), 97.5)));
    EXPECT_TRUE(Near(footCorners.back(), innerStart));
    EXPECT_EQ(foot->pen.widthF(), 1.0);
}

// For every tonic the geometry depends only on the segment index: segment i's body starts at 30i −
// 15° on the rim, and its labels sit on its middle angle.
TEST(CircleOfFifthsSceneTest, EverySegmentSitsAtItsAngleWhateverTheTonic)
{
    for (const Key tonic : kAllKeys) {
        auto look = AllIncluded();
        look.displayedTonic = tonic;
        const auto scene = CircleOfFifthsScene::Build(look, k400x300);
        for (int i = 0; i < 12; ++i) {
            // Segment i's middle angle: 0° for segment 0, 90° for 3, 180° for 6.
            const double middle = Degrees(30.0 * i);
            const auto* body = scene.Find(Kind::SegmentBody, i);
            const auto* degree = scene.Find(Kind::DegreeLabel, i);
            const auto* note = scene.Find(Kind::NoteLabel, i);
            ASSERT_TRUE(body && degree && note);
            EXPECT_TRUE(Near(Corners(body->path).front(),
                CircleOfFifthsScene::PointOnCircle({200, 150}, middle - Degrees(15), 150)))
                << ToString(tonic) << " " << i;
            // A point 140 from the centre lies between the inner radius 112.5 and the rim, so the
            // closed body must contain it.
            EXPECT_TRUE(
                body->path.contains(CircleOfFifthsScene::PointOnCircle({200, 150}, middle, 140)));
            EXPECT_TRUE(Near(
                degree->centre, CircleOfFifthsScene::PointOnCircle({200, 150}, middle, 131.25)));
            EXPECT_TRUE(
                Near(note->centre, CircleOfFifthsScene::PointOnCircle({200, 150}, middle, 105)));
            // With no press or reveal, every body is outlined in the primary colour and left
            // unfilled.
            EXPECT_EQ(body->pen.color(), PrimaryColor());
            EXPECT_FALSE(body->fill);
        }
    }
}

// The note names expected on segments 0 to 11 for one displayed tonic.
struct NoteRingCase
{
    Key tonic;
    std::vector<std::string> clockwiseFromTop;
};

class CircleOfFifthsNoteRingTest : public ::testing::TestWithParam<NoteRingCase>
{ };

// The ring names the notes a fifth apart clockwise from the displayed tonic, so the G♭ ring is the
// C ring moved on by six places and the A ring by three.
TEST_P(CircleOfFifthsNoteRingTest, NamesTheNotesByFifthsFromTheDisplayedTonic)
{
    auto look = AllIncluded();
    look.displayedTonic = GetParam().tonic;
    EXPECT_EQ(Texts(CircleOfFifthsScene::Build(look, k400x300), Kind::NoteLabel),
        GetParam().clockwiseFromTop);
}

INSTANTIATE_TEST_SUITE_P(Tonics, CircleOfFifthsNoteRingTest,
    ::testing::Values(
        NoteRingCase{Key::C, {"C", "G", "D", "A", "E", "B", "G♭", "D♭", "A♭", "E♭", "B♭", "F"}},
        NoteRingCase{Key::Gflat, {"G♭", "D♭", "A♭", "E♭", "B♭", "F", "C", "G", "D", "A", "E", "B"}},
        NoteRingCase{Key::A, {"A", "E", "B", "G♭", "D♭", "A♭", "E♭", "B♭", "F", "C", "G", "D"}}));

// One degree-ring expectation: the game and scale modes, the twelve labels by segment, and whether
// they must be bold serif numerals.
struct DegreeLabelCase
{
    const char* what;
    GameMode mode;
    ScaleMode scaleMode;
    std::vector<std::string> labels;
    bool numerals;

    // Lets gtest print a failing case by its description.
    friend void PrintTo(const DegreeLabelCase& c, std::ostream* os) { *os << c.what; }
};

class CircleOfFifthsDegreeLabelTest : public ::testing::TestWithParam<DegreeLabelCase>
{ };

TEST_P(CircleOfFifthsDegreeLabelTest, ShowsDegreesOrTheModesNumeralsInTheirFace)
{
    const auto& c = GetParam();
    auto look = AllIncluded();
    look.gameMode = c.mode;
    look.scaleMode = c.scaleMode;
    const auto scene = CircleOfFifthsScene::Build(look, k400x300);
    // Freeplay and Interactive show all twelve chromatic degrees whatever the scale mode.
    // Diatonics shows numerals only on the seven segments of the mode's degrees, and "-"
    // elsewhere.
    EXPECT_EQ(Texts(scene, Kind::DegreeLabel), c.labels);
    for (const auto& element : scene.Elements()) {
        if (element.kind != Kind::DegreeLabel)
            continue;
        // QFontInfo reports the face the font resolves to, so the family check holds only if that
        // face is really available.
        const QFontInfo face(element.font);
        EXPECT_EQ(face.family(), c.numerals ? "Liberation Serif" : "Noto Sans") << element.segment;
        EXPECT_EQ(face.bold(), c.numerals) << element.segment;
    }
}

// In each Diatonics case the numerals sit on seven segments: Ionian on 0 to 5 and 11, Dorian on 0
// to 3 and 9 to 11, Locrian on 0 and 6 to 11.
INSTANTIATE_TEST_SUITE_P(Modes, CircleOfFifthsDegreeLabelTest,
    ::testing::Values(DegreeLabelCase{"Freeplay", GameMode::Freeplay, ScaleMode::Ionian,
                          {"1", "5", "2", "6", "3", "7", "#4", "♭2", "♭6", "♭3", "♭7", "4"}, false},
        DegreeLabelCase{"Interactive ignores the scale mode", GameMode::Interactive,
            ScaleMode::Locrian, {"1", "5", "2", "6", "3", "7", "#4", "♭2", "♭6", "♭3", "♭7", "4"},
            false},
        DegreeLabelCase{"Diatonics Ionian", GameMode::Diatonics, ScaleMode::Ionian,
            {"I", "V", "ii", "vi", "iii", "vii°", "-", "-", "-", "-", "-", "IV"}, true},
        DegreeLabelCase{"Diatonics Dorian", GameMode::Diatonics, ScaleMode::Dorian,
            {"i", "v", "ii", "vi°", "-", "-", "-", "-", "-", "III", "VII", "IV"}, true},
        DegreeLabelCase{"Diatonics Locrian", GameMode::Diatonics, ScaleMode::Locrian,
            {"i°", "-", "-", "-", "-", "-", "V", "II", "VI", "iii", "vii", "iv"}, true}));

// Excluding one option must change only that segment's degree label: every other element compares
// equal, paths and pens included.
TEST(CircleOfFifthsSceneTest, ADeselectedOptionDimsOnlyItsDegreeLabel)
{
    const auto all = CircleOfFifthsScene::Build(AllIncluded(), k400x300);
    auto look = AllIncluded();
    // Entry 8 of included belongs to segment 8.
    look.included[8] = false;
    const auto dimmed = CircleOfFifthsScene::Build(look, k400x300);

    ASSERT_EQ(all.Elements().size(), dimmed.Elements().size());
    for (std::size_t i = 0; i < all.Elements().size(); ++i) {
        const auto& before = all.Elements()[i];
        const auto& after = dimmed.Elements()[i];
        const QColor segmentColor =
            CircleOfFifthsScene::SegmentColors()[std::size_t(before.segment)];
        // An included label has its segment's colour; the excluded one keeps that colour at alpha
        // 0.1.
        if (before.kind == Kind::DegreeLabel) {
            EXPECT_EQ(before.color, segmentColor);
            QColor expected = segmentColor;
            if (before.segment == 8)
                expected.setAlphaF(0.1);
            EXPECT_EQ(after.color, expected) << before.segment;
        } else {
            EXPECT_EQ(before.color, after.color);
            EXPECT_EQ(before.fill, after.fill);
            EXPECT_EQ(before.pen, after.pen);
            EXPECT_EQ(before.path, after.path);
        }
        // Texts never depend on the included flags.
        EXPECT_EQ(before.text, after.text);
    }

    // With no option list at all, every label is dimmed.
    const auto none = CircleOfFifthsScene::Build(CircleOfFifthsLook{}, k400x300);
    // A default look is compared label by label against alpha 0.1.
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(none.Find(Kind::DegreeLabel, i)->color.alphaF(), 0.1, 0.002);
}

// Pressing and revealing both fill the body with its segment colour and turn the degree label
// white.
TEST(CircleOfFifthsSceneTest, PressedAndRevealedSegmentsAreFilledWithWhiteLabels)
{
    auto look = AllIncluded();
    look.pressedSegment = 2;
    look.revealedSegment = 4;
    // Revealed segment 4 is also excluded, yet its label must still be white: being active wins
    // over dimming.
    look.included[4] = false;
    const auto scene = CircleOfFifthsScene::Build(look, k400x300);
    for (int i = 0; i < 12; ++i) {
        // Only the pressed and the revealed segment count as active.
        const bool active = i == 2 || i == 4;
        const auto* body = scene.Find(Kind::SegmentBody, i);
        EXPECT_EQ(body->fill.has_value(), active) << i;
        if (active) {
            EXPECT_EQ(*body->fill, CircleOfFifthsScene::SegmentColors()[std::size_t(i)]);
        }
        EXPECT_EQ(scene.Find(Kind::DegreeLabel, i)->color == QColor(Qt::white), active) << i;
    }
    // Segment 4's colour, the value the painting cases look for in pixels.
    EXPECT_EQ(*scene.Find(Kind::SegmentBody, 4)->fill, QColor(0xFF, 0x80, 0x00));
}

// The hover band must come straight after its segment's body in Elements, so it is drawn over that
// body.
TEST(CircleOfFifthsSceneTest, TheHoverBandFollowsItsBodyInTheSegmentsColour)
{
    auto look = AllIncluded();
    look.hoveredSegment = 5;
    const auto scene = CircleOfFifthsScene::Build(look, k400x300);
    int bands = 0;
    const auto& elements = scene.Elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].kind != Kind::HoverArc)
            continue;
        ++bands;
        EXPECT_EQ(elements[i].segment, 5);
        ASSERT_GT(i, 0U);
        // The band is 10 wide on the rim, from 135° to 165°: segment 5's middle angle, 150°, ±
        // 15°.
        EXPECT_EQ(elements[i - 1].kind, Kind::SegmentBody);
        EXPECT_EQ(elements[i - 1].segment, 5);
        EXPECT_EQ(elements[i].pen.widthF(), 10.0);
        EXPECT_EQ(elements[i].pen.color(), QColor(0xFF, 0x3E, 0x00));
        EXPECT_FALSE(elements[i].fill);
        // Corners gives the ends of the band's arc, whatever number of curves it is made of.
        const auto corners = Corners(elements[i].path);
        EXPECT_TRUE(Near(
            corners.front(), CircleOfFifthsScene::PointOnCircle({200, 150}, Degrees(135), 150)));
        EXPECT_TRUE(Near(
            corners.back(), CircleOfFifthsScene::PointOnCircle({200, 150}, Degrees(165), 150)));
    }
    EXPECT_EQ(bands, 1);
}

// Build applies rotationOffset only to the note labels and feet; bodies and degree labels stay
// where they were.
TEST(CircleOfFifthsSceneTest, OnlyTheNoteRingTurns)
{
    auto look = AllIncluded();
    const auto rest = CircleOfFifthsScene::Build(look, k400x300);
    // −30° turns the ring one segment anticlockwise, so label 0 lands at 330°, where label 11 sits
    // at rest.
    look.rotationOffset = Degrees(-30);
    const auto turned = CircleOfFifthsScene::Build(look, k400x300);
    for (int i = 0; i < 12; ++i) {
        // Paths compare exactly, since a turn must not touch the bodies at all.
        EXPECT_EQ(turned.Find(Kind::SegmentBody, i)->path, rest.Find(Kind::SegmentBody, i)->path);
        EXPECT_EQ(
            turned.Find(Kind::DegreeLabel, i)->centre, rest.Find(Kind::DegreeLabel, i)->centre);
        // Each note name and foot moves to where the one before it was at rest.
        const int before = (i + 11) % 12;
        EXPECT_TRUE(Near(
            turned.Find(Kind::NoteLabel, i)->centre, rest.Find(Kind::NoteLabel, before)->centre));
        EXPECT_TRUE(Near(Corners(turned.Find(Kind::SegmentFoot, i)->path).front(),
            Corners(rest.Find(Kind::SegmentFoot, before)->path).front()));
        EXPECT_EQ(turned.Find(Kind::NoteLabel, i)->text, rest.Find(Kind::NoteLabel, i)->text);
    }
}

// The repeat icon is present only in Interactive, Melody and Diatonics. It is the last element, so
// it is drawn over everything, and repeatHovered changes its fill.
TEST(CircleOfFifthsSceneTest, TheRepeatSymbolShowsInTheQuestioningModesOnly)
{
    for (const GameMode mode : kAllGameModes) {
        auto look = AllIncluded();
        look.gameMode = mode;
        const auto scene = CircleOfFifthsScene::Build(look, k400x300);
        const auto* icon = scene.Find(Kind::RepeatIcon, -1);
        // The questioning modes: the only ones expected to draw the icon.
        const bool asks = mode == GameMode::Interactive || mode == GameMode::Melody
            || mode == GameMode::Diatonics;
        EXPECT_EQ(icon != nullptr, asks) << ToString(mode);
        if (!icon)
            continue;
        // A 16-wide symbol scaled to 0.3 R = 45, its box's centre on the circle's centre.
        const QRectF bounds = icon->path.boundingRect();
        // 16 × 0.3 R = 16 × 0.3 × 150 / 16 = 45 in each direction.
        EXPECT_NEAR(bounds.width(), 45.0, 0.01);
        EXPECT_NEAR(bounds.height(), 45.0, 0.01);
        EXPECT_TRUE(Near(bounds.center(), {200, 150}));
        EXPECT_EQ(icon->fill, QColor(0xF0, 0x80, 0x80));
        EXPECT_EQ(icon->pen.color(), QColor(0xF0, 0x80, 0x80));
        EXPECT_EQ(icon->pen.widthF(), 1.0);
        // Compared by address: the element Find returns must be the list's last one.
        EXPECT_EQ(&scene.Elements().back(), icon);
    }
    auto look = AllIncluded();
    look.gameMode = GameMode::Melody;
    // Hovering changes the fill only; Melody is used here, but any questioning mode draws the
    // icon.
    look.repeatHovered = true;
    EXPECT_EQ(CircleOfFifthsScene::Build(look, k400x300).Find(Kind::RepeatIcon, -1)->fill,
        QColor(0x7F, 0xFF, 0xD4));
}

// A 120 × 120 rectangle gives R = 60, where R / 8 would be 7.5; the degree size stays at 10 and
// the note size at 15.
TEST(CircleOfFifthsSceneTest, SmallCirclesKeepReadableLabels)
{
    const auto scene = CircleOfFifthsScene::Build(AllIncluded(), QRectF(0, 0, 120, 120));
    EXPECT_DOUBLE_EQ(scene.Find(Kind::NoteLabel, 0)->fontSize, 15.0);
    EXPECT_DOUBLE_EQ(scene.Find(Kind::DegreeLabel, 0)->fontSize, 10.0);
    // Larger circles scale them.
    const auto large = CircleOfFifthsScene::Build(AllIncluded(), QRectF(0, 0, 800, 800));
    // At R = 400 the sizes grow to 20 and R / 8 = 50.
    EXPECT_DOUBLE_EQ(large.Find(Kind::NoteLabel, 0)->fontSize, 20.0);
    EXPECT_DOUBLE_EQ(large.Find(Kind::DegreeLabel, 0)->fontSize, 50.0);
}

// The rectangle (10, 20, 300, 400) has centre (160, 220) and R = 150, so the circle follows the
// rectangle's offset.
TEST(CircleOfFifthsSceneTest, TheCircleFillsAnOffsetRectangle)
{
    const auto scene = CircleOfFifthsScene::Build(AllIncluded(), QRectF(10, 20, 300, 400));
    EXPECT_EQ(scene.Centre(), QPointF(160, 220));
    EXPECT_DOUBLE_EQ(scene.Radius(), 150.0);
    // Locate takes the same rectangle: (160, 75) is 145 above the centre, inside segment 0's band
    // from 112.5 to 150.
    EXPECT_EQ(CircleOfFifthsScene::Locate({160, 75}, QRectF(10, 20, 300, 400)),
        (Target{Target::Kind::Segment, 0}));
}

// A point to hit-test, the Target expected there, and a description gtest prints.
struct LocateCase
{
    const char* what;
    QPointF point;
    // Target compares by kind and segment index, so segment cases compare against Segment(i).
    Target expected;

    friend void PrintTo(const LocateCase& c, std::ostream* os) { *os << c.what; }
};

class CircleOfFifthsLocateTest : public ::testing::TestWithParam<LocateCase>
{ };

TEST_P(CircleOfFifthsLocateTest, FindsWhatIsUnderAPointOfA400By300Circle)
{
    EXPECT_EQ(CircleOfFifthsScene::Locate(GetParam().point, k400x300), GetParam().expected);
}

// The point at an angle in degrees, clockwise from the top, and at a radius from the 400 × 300
// circle's centre.
QPointF At(double degrees, double radius)
{
    return CircleOfFifthsScene::PointOnCircle({200, 150}, Degrees(degrees), radius);
}

// A default Target, the value Locate returns where nothing can be hit.
constexpr Target kNone{};
// Not a segment, so its index is −1.
constexpr Target kRepeat{Target::Kind::RepeatButton, -1};
constexpr Target Segment(int i)
{
    return {Target::Kind::Segment, i};
}

// The band is open at both edges: radius 112.5 and the rim at 150 give none. The disc takes radius
// 25 and the very centre but not 30, and the note ring (100) and the gap (40) give none. Angles
// split halfway between middles: 14.999° is segment 0, 15.0001° is segment 1, 350° wraps to 0, and
// 344.999° is 11.
INSTANTIATE_TEST_SUITE_P(Points, CircleOfFifthsLocateTest,
    ::testing::Values(LocateCase{"top", {200, 10}, Segment(0)},
        LocateCase{"right", {340, 150}, Segment(3)}, LocateCase{"bottom", {200, 290}, Segment(6)},
        LocateCase{"left", {60, 150}, Segment(9)}, LocateCase{"note ring", {200, 50}, kNone},
        LocateCase{"centre disc", {200, 125}, kRepeat},
        LocateCase{"the very centre", {200, 150}, kRepeat},
        LocateCase{"gap round the disc", {200, 110}, kNone},
        LocateCase{"on the disc's edge", {200, 120}, kNone},
        LocateCase{"on the ring's inner edge", {200, 37.5}, kNone},
        LocateCase{"on the rim", {200, 0}, kNone}, LocateCase{"corner", {5, 5}, kNone},
        LocateCase{"10 degrees", At(10, 130), Segment(0)},
        LocateCase{"20 degrees", At(20, 130), Segment(1)},
        LocateCase{"350 degrees", At(350, 130), Segment(0)},
        LocateCase{"just before 15 degrees", At(14.999, 130), Segment(0)},
        LocateCase{"15 degrees", At(15.0001, 130), Segment(1)},
        LocateCase{"just before 345 degrees", At(344.999, 130), Segment(11)}));

// Locate and SegmentAt must agree on every segment's middle.
TEST(CircleOfFifthsSceneTest, EverySegmentsMiddleIsThatSegment)
{
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(CircleOfFifthsScene::Locate(At(30.0 * i, 131.25), k400x300), Segment(i));
        // SegmentAt takes a direction as (dx, dy) with y pointing down, so (sin 30i°, −cos 30i°)
        // points at segment i's middle.
        EXPECT_EQ(CircleOfFifthsScene::SegmentAt(
                      std::sin(Degrees(30.0 * i)), -std::cos(Degrees(30.0 * i))),
            i);
    }
    // A NaN direction, as from a zero-length vector, falls back to segment 0.
    EXPECT_EQ(CircleOfFifthsScene::SegmentAt(std::nan(""), 1.0), 0);
}

TEST(CircleOfFifthsSceneTest, TheRepeatSymbolIsTheGivenArrow)
{
    const QPainterPath& icon = CircleOfFifthsScene::RepeatIconPath();
    // The unscaled path fills a 16 × 16 box from the origin; the scene scales and centres it.
    EXPECT_EQ(icon.boundingRect(), QRectF(0, 0, 16, 16));
    // The arrowhead's right angle at (0, 7) and the ring's thickness between radii 6 and 8.
    EXPECT_TRUE(icon.contains(QPointF(0.5, 6.5)));
    // (8, 15) and (15, 8) are 7 from the middle (8, 8), within the ring's thickness.
    EXPECT_TRUE(icon.contains(QPointF(8, 15)));
    EXPECT_TRUE(icon.contains(QPointF(15, 8)));
    // The middle is the ring's hole, and (1, 12), about 8.06 from (8, 8), lies just outside the
    // ring.
    EXPECT_FALSE(icon.contains(QPointF(8, 8)));
    EXPECT_FALSE(icon.contains(QPointF(1, 12)));
}

} // namespace
} // namespace Sorvane
