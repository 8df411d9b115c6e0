/*
 * Checks how an answer button's look and layout are worked out, and how the PressableBorder widget
 * draws them and responds to the pointer. ResolveAnswerButtonLook is tested as a pure function of
 * the style classes, hover and press. LayOutAnswerButton is tested as a pure function of that
 * look, the widget size and the label size, with every rectangle worked out by hand. The widget
 * tests place a PressableBorder inside a ShadowHost that paints a black floor and the buttons'
 * shadows. They drive it with QTest mouse events and read single pixels from an offscreen render
 * of the host.
 */
#include "Controls/AnswerButtonLook.h"
#include "Controls/PressableBorder.h"
#include "Kit/StyleClass.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Sorvane {
namespace {

// The three class lists the state table uses. The answer classes take effect only next to the
// button class, as the second test shows.
const QStringList kButton{AnswerButtonClass::kButton};
const QStringList kCorrect{AnswerButtonClass::kButton, AnswerButtonClass::kCorrect};
const QStringList kIncorrect{AnswerButtonClass::kButton, AnswerButtonClass::kIncorrect};

// One row of the state table: the inputs to ResolveAnswerButtonLook (classes, hover, press) and
// what it must give. The background is an ARGB value with a separate opacity, followed by the
// border colour and the scale.
struct LookCase
{
    const char* name;
    QStringList classes;
    bool hovered;
    bool pressed;
    QRgb background;
    qreal opacity;
    QRgb border;
    qreal scale;
};

TEST(AnswerButtonLookTest, EachStateResolvesToItsBackgroundBorderAndScale)
{
    // Reading down the rows: hover changes only the border, from translucent to opaque white.
    // Press changes only the scale, to 0.98, with or without hover. Each answer class sets its own
    // background and raises its opacity from 0.7 to 1.0.
    const std::vector<LookCase> cases{
        {"normal", kButton, false, false, 0xFFE13F7C, 0.7, 0x66FFFFFF, 1.0},
        {"hovered", kButton, true, false, 0xFFE13F7C, 0.7, 0xFFFFFFFF, 1.0},
        {"correct", kCorrect, false, false, 0xFF48A111, 1.0, 0x66FFFFFF, 1.0},
        {"correct and hovered", kCorrect, true, false, 0xFF48A111, 1.0, 0xFFFFFFFF, 1.0},
        {"incorrect", kIncorrect, false, false, 0xFFC40C0C, 1.0, 0x66FFFFFF, 1.0},
        {"pressed", kButton, true, true, 0xFFE13F7C, 0.7, 0xFFFFFFFF, 0.98},
        {"incorrect and pressed", kIncorrect, false, true, 0xFFC40C0C, 1.0, 0x66FFFFFF, 0.98},
    };
    for (const auto& c : cases) {
        // Every row shares the same expectations, so this tags each failure with the row's name.
        SCOPED_TRACE(c.name);
        const AnswerButtonLook look = ResolveAnswerButtonLook(c.classes, c.hovered, c.pressed);
        EXPECT_EQ(look.background.rgba(), c.background);
        EXPECT_DOUBLE_EQ(look.backgroundOpacity, c.opacity);
        EXPECT_EQ(look.border.rgba(), c.border);
        EXPECT_DOUBLE_EQ(look.scale, c.scale);
        // What no state changes.
        EXPECT_EQ(look.borderThickness, 2);
        EXPECT_EQ(look.cornerRadius, 14);
        EXPECT_EQ(look.margin, 8);
        EXPECT_EQ(look.padding, 16);
        // The shadow is compared as one value, so AnswerButtonShadow needs an equality operator:
        // offset (0, 10), 22, and black at alpha 0x70.
        EXPECT_EQ(look.shadow, (AnswerButtonShadow{QPointF(0, 10), 22, QColor(0, 0, 0, 0x70)}));
        EXPECT_EQ(look.labelColor, QColor(Qt::white));
        EXPECT_EQ(look.labelPixelSize, 28);
        EXPECT_EQ(look.labelWeight, 600);
    }
}

TEST(AnswerButtonLookTest, WithoutTheButtonClassTheAnswerClassesAndStatesChangeNothing)
{
    // With no classes there is no background, no border, a fully transparent shadow and scale 1.
    // kCorrect with hover and press must give exactly this look, because kButton is absent.
    const AnswerButtonLook bare = ResolveAnswerButtonLook({}, false, false);
    EXPECT_EQ(ResolveAnswerButtonLook({AnswerButtonClass::kCorrect}, true, true), bare);
    EXPECT_FALSE(bare.background.isValid());
    EXPECT_EQ(bare.borderThickness, 0);
    EXPECT_EQ(bare.shadow.color.alpha(), 0);
    EXPECT_EQ(bare.scale, 1.0);
}

TEST(AnswerButtonLookTest, BothAnswerClassesShowTheWrongAnswer)
{
    // Both answer classes are set, with kIncorrect listed first; the expected background is the
    // incorrect one from the state table.
    const auto look = ResolveAnswerButtonLook(
        {AnswerButtonClass::kButton, AnswerButtonClass::kIncorrect, AnswerButtonClass::kCorrect},
        false, false);
    EXPECT_EQ(look.background.rgba(), 0xFFC40C0Cu);
}

TEST(AnswerButtonLookTest, TheLabelFillsTheBoxInsideBorderAndPaddingUniformlyAndCentred)
{
    const auto look = ResolveAnswerButtonLook(kButton, false, false);

    // 300 x 200 less the margin, the border and the padding: 248 x 148. A wide label is limited
    // by the width, a tall one by the height.
    const auto wide = LayOutAnswerButton(look, QSizeF(300, 200), QSizeF(100, 40));
    // The body is the widget less the 8 px margin on each side: 300 − 16 = 284 and 200 − 16 = 184.
    EXPECT_EQ(wide.body, QRectF(8, 8, 284, 184));
    EXPECT_EQ(wide.content, QRectF(26, 26, 248, 148));
    // The 2 px border is stroked along a line half its thickness inside the body: 8 + 1 = 9 and
    // 284 − 2 = 282. The radius drops by the same 1, from 14 to 13.
    EXPECT_EQ(wide.borderLine, QRectF(9, 9, 282, 182));
    EXPECT_EQ(wide.borderRadius, 13);
    // The label scale is the smaller of 248 / 100 = 2.48 and 148 / 40 = 3.7, so this label fills
    // the width.
    EXPECT_DOUBLE_EQ(wide.labelScale, 2.48);
    EXPECT_EQ(wide.label.center(), QPointF(150, 100));
    EXPECT_DOUBLE_EQ(wide.label.width(), 248);

    const auto tall = LayOutAnswerButton(look, QSizeF(300, 200), QSizeF(20, 37));
    // Here 248 / 20 = 12.4 and 148 / 37 = 4, so the height limits it: 37 × 4 = 148.
    EXPECT_DOUBLE_EQ(tall.labelScale, 4);
    EXPECT_DOUBLE_EQ(tall.label.height(), 148);
    EXPECT_EQ(tall.label.center(), QPointF(150, 100));

    // Nothing to fit, or no room: no label, and no box turned inside out.
    EXPECT_EQ(LayOutAnswerButton(look, QSizeF(300, 200), QSizeF()).labelScale, 0);
    // A 10 x 10 widget leaves 10 − 16 < 0 for the body. The body collapses to an empty rectangle
    // at the centre (5, 5) instead of taking a negative size.
    const auto tiny = LayOutAnswerButton(look, QSizeF(10, 10), QSizeF(100, 40));
    EXPECT_EQ(tiny.labelScale, 0);
    EXPECT_EQ(tiny.body, QRectF(5, 5, 0, 0));
}

TEST(AnswerButtonLookTest, ThePressedScaleShrinksAboutTheCentre)
{
    const auto shapes = LayOutAnswerButton(
        ResolveAnswerButtonLook(kButton, false, true), QSizeF(300, 200), QSizeF(100, 40));
    // The press scale pivots on the widget's centre (150, 100), which the transform leaves in
    // place.
    EXPECT_EQ(shapes.transform.map(QPointF(150, 100)), QPointF(150, 100));
    const QPointF corner = shapes.transform.map(QPointF(8, 8));
    // The body's top-left corner (8, 8) lies 142 left of and 92 above the centre. At 0.98 it maps
    // to 150 − 139.16 = 10.84 and 100 − 90.16 = 9.84.
    EXPECT_NEAR(corner.x(), 150 - 0.98 * 142, 1e-9);
    EXPECT_NEAR(corner.y(), 100 - 0.98 * 92, 1e-9);
}

// A parent that paints a black floor and the shadows of its answer buttons, as the chord-quality
// input's button panel does.
class ShadowHost final : public QWidget
{
protected:
    // Qt paints a parent before its children, so the shadows drawn here end up under the buttons.
    // The black fill lets shadow coverage show as measurable darkness.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        PressableBorder::PaintShadows(*this, painter);
    }
};

// Each test gets a 340 x 260 host holding a labelled 300 x 200 button at (20, 20), so 20 px around
// it are left for the shadow. The window is shown and exposed before the test body runs.
class PressableBorderTest : public ::testing::Test
{
protected:
    PressableBorderTest()
    {
        host.resize(340, 260);
        border->setGeometry(20, 20, 300, 200);
        border->SetLabel(QStringLiteral("Major"));
        StyleClass::Add(*border, AnswerButtonClass::kButton);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    QImage Render()
    {
        // Renders the host and its child into a transparent image, so the pixels come from the
        // widgets' own paint code and not from the screen.
        QImage image(host.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        host.render(&image);
        return image;
    }

    // A point on the button's left padding, clear of the label, in the host's coordinates.
    static constexpr QPoint kPadding{20 + 8 + 8, 20 + 100};
    // On the border's outer pixel column.
    static constexpr QPoint kBorderEdge{20 + 8, 20 + 100};

    ShadowHost host;
    // Members are built in declaration order, so host exists when this runs. Host owns the button
    // through the parent pointer and deletes it.
    PressableBorder* border = new PressableBorder(&host);
};

TEST_F(PressableBorderTest, APressOnTheBoxIsPressedUntilItsReleaseAndReportsTheButtonsDown)
{
    QSignalSpy pressed(border, &PressableBorder::Pressed);
    // A right-button press counts as well. Pressed carries the buttons held as its argument, and
    // Look's scale follows the press.
    QTest::mousePress(border, Qt::RightButton, {}, QPoint(150, 100));
    EXPECT_TRUE(border->IsPressed());
    EXPECT_EQ(border->Look().scale, 0.98);
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::RightButton));

    QTest::mouseRelease(border, Qt::RightButton, {}, QPoint(150, 100));
    EXPECT_FALSE(border->IsPressed());
    EXPECT_EQ(border->Look().scale, 1.0);
}

TEST_F(PressableBorderTest, TheMarginAndTheRoundedCornersAreNotPartOfTheButton)
{
    QSignalSpy pressed(border, &PressableBorder::Pressed);
    // These points are on the widget but outside its box. (4, 100) is in the left margin. (150,
    // 196) is below the body's bottom at 8 + 184 = 192. (9, 9) is inside the body's bounding
    // square but outside its 14 px corner.
    for (const QPoint outside : {QPoint(4, 100), QPoint(150, 196), QPoint(9, 9)}) {
        QTest::mousePress(border, Qt::LeftButton, {}, outside);
        QTest::mouseRelease(border, Qt::LeftButton, {}, outside);
    }
    EXPECT_EQ(pressed.size(), 0);
    EXPECT_FALSE(border->IsPressed());
}

TEST_F(PressableBorderTest, HoverFollowsThePointerOverTheBox)
{
    QTest::mouseMove(border, QPoint(150, 100));
    EXPECT_TRUE(border->IsHovered());
    // (3, 100) is in the margin, so hover must drop while the pointer is still over the widget.
    QTest::mouseMove(border, QPoint(3, 100));
    EXPECT_FALSE(border->IsHovered());
}

TEST_F(PressableBorderTest, HidingAPressedButtonReleasesIt)
{
    QTest::mousePress(border, Qt::LeftButton, {}, QPoint(150, 100));
    // Hiding with no release must not leave the button stuck in its pressed state.
    border->hide();
    EXPECT_FALSE(border->IsPressed());
}

TEST_F(PressableBorderTest, PaintsTheBackgroundAloneDimmedAndTheAnswerColoursFull)
{
    // Pink at 0.7 over the black floor, with no shadow under the box.
    EXPECT_EQ(Render().pixelColor(kPadding),
        QColor(qRound(0xE1 * 0.7), qRound(0x3F * 0.7), qRound(0x7C * 0.7)));
    // kCorrect raises the opacity to 1, so its colour comes through undimmed. Adding kIncorrect as
    // well switches to the incorrect colour, as in the test with both classes.
    StyleClass::Add(*border, AnswerButtonClass::kCorrect);
    EXPECT_EQ(Render().pixelColor(kPadding), QColor(0x48, 0xA1, 0x11));
    StyleClass::Add(*border, AnswerButtonClass::kIncorrect);
    EXPECT_EQ(Render().pixelColor(kPadding), QColor(0xC4, 0x0C, 0x0C));
}

TEST_F(PressableBorderTest, TheBorderTurnsWhiteOnHoverAndThePressedButtonIsDrawnSmaller)
{
    // Before any hover the border is translucent white over the background, so this pixel must
    // differ from white.
    const QColor translucent = Render().pixelColor(kBorderEdge);
    QTest::mouseMove(border, QPoint(150, 100));
    EXPECT_EQ(Render().pixelColor(kBorderEdge), QColor(Qt::white));
    EXPECT_NE(translucent, QColor(Qt::white));

    // At 98 % the left edge moves 2.84 pixels inwards: the border's outer column is now outside.
    QTest::mousePress(border, Qt::LeftButton, {}, QPoint(150, 100));
    const QColor outside = Render().pixelColor(kBorderEdge);
    // A lightness under 40 means the pixel now shows the dark floor and not the white border.
    EXPECT_LT(outside.lightness(), 40);
    QTest::mouseRelease(border, Qt::LeftButton, {}, QPoint(150, 100));
    // The release restores scale 1 while hover stays on, so the outer column is white again.
    EXPECT_EQ(Render().pixelColor(kBorderEdge), QColor(Qt::white));
}

TEST_F(PressableBorderTest, TheShadowFallsBelowTheBoxOnTheParent)
{
    const QImage image = Render();
    // Below the box, in its margin: darkened; well beside it: a trace at most.
    const QColor below = image.pixelColor(170, 20 + 192 + 4);
    EXPECT_EQ(below.red(), 0); // the floor is black: the shadow shows only as what it covers
    // Paints only this button's shadow on white, shifted into host coordinates, and reads darkness
    // as 255 minus the red channel: 0 means no shadow.
    const auto alphaAt = [&](const QPoint& p) {
        // Render the shadow alone on white to measure how dark it is.
        QImage white(host.size(), QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::white);
        QPainter painter(&white);
        painter.translate(border->pos());
        border->PaintShadow(painter);
        painter.end();
        return 255 - white.pixelColor(p).red();
    };
    EXPECT_GT(alphaAt(QPoint(170, 20 + 192 + 4)), 40);
    // The shadow is pushed downwards, so 6 px above the box it is lighter than 4 px below it.
    EXPECT_LT(alphaAt(QPoint(170, 20 + 8 - 6)), alphaAt(QPoint(170, 20 + 192 + 4)));
    // Nothing of the shadow is painted under the box itself. Otherwise the 0.7-opacity background
    // would darken and the padding-colour test would fail.
    EXPECT_EQ(alphaAt(QPoint(170, 120)), 0);
    // Far from the box, at the host's corner, the blur may leave a faint trace.
    EXPECT_LE(alphaAt(QPoint(2, 2)), 3);
}

} // namespace
} // namespace Sorvane
