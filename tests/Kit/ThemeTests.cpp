/*
 * Checks the application theme. The global font, the single KitStyle, the style sheet and the
 * palette must hold after ApplyTheme runs a second time. Each text colour must contrast enough
 * with what it is drawn on, and each button class must give its face colour. Luminance, Over and
 * Contrast compute a contrast ratio from sRGB channels, with Over first blending a translucent
 * card onto the gradient. ButtonClassTest samples a button's face pixel on a distinct backdrop
 * colour, so a transparent face shows through as that colour.
 */
#include "Kit/KitStyle.h"
#include "Kit/StyleClass.h"
#include "Kit/Theme.h"

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Sorvane {
namespace {

// The test program applies the theme before any test runs, as the program does at start.

TEST(ThemeTest, MakesInterTheApplicationFontAndKeepsItsStyleWhenAppliedAgain)
{
    // QFontInfo reports the matched face and size, so these confirm that Inter was found and that
    // the size is 14 pixels.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Inter"));
    EXPECT_EQ(QFontInfo(QApplication::font()).pixelSize(), 14);
    const auto* style = qApp->findChild<KitStyle*>();
    ASSERT_NE(style, nullptr);

    // Applying the theme again must not add a second KitStyle; comparing whole lists checks both
    // the count and that the original one remains.
    ApplyTheme(*qApp);
    // The const_cast only matches the non-const pointers that findChildren returns.
    EXPECT_EQ(qApp->findChildren<KitStyle*>(), QList<KitStyle*>{const_cast<KitStyle*>(style)});
    EXPECT_EQ(qApp->styleSheet(), ThemeStyleSheet());
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), ThemeColor::Foreground());
}

double Luminance(const QColor& colour)
{
    const auto channel = [](double c) {
        // Linearises one sRGB channel: small values scale linearly, the rest follow the 2.4 power
        // curve.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Green weighs most, so pure green is far lighter than pure blue at the same channel value.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

QColor Over(const QColor& top, const QColor& below)
{
    const double a = top.alphaF();
    // Straight alpha blend per channel with an opaque result; a top red of 1.0 at alpha 0.25 over
    // a below red of 0.2 gives 0.25 + 0.15 = 0.4.
    return QColor::fromRgbF(static_cast<float>(top.redF() * a + below.redF() * (1 - a)),
        static_cast<float>(top.greenF() * a + below.greenF() * (1 - a)),
        static_cast<float>(top.blueF() * a + below.blueF() * (1 - a)));
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The ratio runs from 1 for equal colours to 21 for white on black: (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct ReadCase
{
    const char* what;
    QColor text;
    QColor background;
};

class ThemeReadabilityTest : public ::testing::TestWithParam<ReadCase>
{ };

// Every text the kit draws reads at the usual 4.5 : 1 on what it is drawn on: both ends of the
// main view's gradient, a card over either end, and the button faces.
TEST_P(ThemeReadabilityTest, TextContrastsAtLeastFourAndAHalfToOne)
{
    const ReadCase c = GetParam();
    EXPECT_GE(Contrast(c.text, c.background), 4.5) << c.what;
}

const QColor kGradientStart = QColor::fromRgba(0xFF0A0A0A);
const QColor kGradientEnd = QColor::fromRgba(0xFF15173D);

INSTANTIATE_TEST_SUITE_P(Pairs, ThemeReadabilityTest,
    ::testing::Values(
        ReadCase{"text on the gradient's dark end", ThemeColor::Foreground(), kGradientStart},
        ReadCase{"text on the gradient's blue end", ThemeColor::Foreground(), kGradientEnd},
        ReadCase{"muted text on the blue end", ThemeColor::MutedForeground(), kGradientEnd},
        ReadCase{
            "text on a card", ThemeColor::Foreground(), Over(ThemeColor::Card(), kGradientEnd)},
        ReadCase{"muted text on a card", ThemeColor::MutedForeground(),
            Over(ThemeColor::Card(), kGradientEnd)},
        ReadCase{"muted text on a card, dark end", ThemeColor::MutedForeground(),
            Over(ThemeColor::Card(), kGradientStart)},
        ReadCase{"a primary button", ThemeColor::PrimaryForeground(), PrimaryColor()},
        ReadCase{"a secondary button", ThemeColor::Foreground(), ThemeColor::Accent()},
        ReadCase{"a destructive button", ThemeColor::Foreground(), ThemeColor::Destructive()},
        ReadCase{"an input", ThemeColor::Foreground(), ThemeColor::Input()}),
    [](const auto& info) {
        // gtest names allow only letters, digits and underscores, so each other character becomes
        // one underscore; "muted text on a card, dark end" becomes muted_text_on_a_card__dark_end.
        std::string name = info.param.what;
        for (char& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// A button on a backdrop of a colour the theme never uses, so a transparent face shows it.
class ButtonClassTest : public ::testing::Test
{
protected:
    ButtonClassTest()
    {
        // With auto fill the widget paints its Window colour, so the grab captures kBackdrop
        // behind the button.
        backdrop.setAutoFillBackground(true);
        QPalette palette = backdrop.palette();
        palette.setColor(QPalette::Window, kBackdrop);
        backdrop.setPalette(palette);
        button->setGeometry(10, 10, 200, 40);
        backdrop.resize(220, 60);
        backdrop.show();
    }

    // The face just inside the left edge, clear of the text and the rounded corners.
    QColor Face()
    {
        const QImage image = backdrop.grab().toImage();
        return image.pixelColor(button->x() + 8, button->y() + button->height() / 2);
    }

    // kBackdrop is a member so the constructor can set it; button is declared after backdrop so
    // its parent exists when it is created.
    const QColor kBackdrop = QColor(0x12, 0x34, 0x56);
    QWidget backdrop;
    QPushButton* button = new QPushButton(QStringLiteral("Play"), &backdrop);
};

TEST_F(ButtonClassTest, EachClassGivesItsFaceAndAClassChangeRestylesAtOnce)
{
    const struct
    {
        const char* name;
        QColor face;
    } classes[] = {
        {"Primary", PrimaryColor()},
        {"Secondary", ThemeColor::Accent()},
        {"Ghost", kBackdrop},
        {"Destructive", ThemeColor::Destructive()},
    };
    const QColor plain = Face();
    // A button with no class draws its face in the Input colour.
    EXPECT_EQ(plain, ThemeColor::Input());

    for (const auto& c : classes) {
        StyleClass::Add(*button, QString::fromLatin1(c.name));
        EXPECT_EQ(Face(), c.face) << c.name;
        StyleClass::Remove(*button, QString::fromLatin1(c.name));
        // After each class is removed the face must return to plain, so one class's styling cannot
        // carry over into the next.
        EXPECT_EQ(Face(), plain) << c.name;
    }
}

TEST_F(ButtonClassTest, APrimaryButtonKeepsItsDarkTextReadable)
{
    StyleClass::Add(*button, QStringLiteral("Primary"));
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), ThemeColor::PrimaryForeground());
    // Set with false removes the class just as Remove does, so the text colour below comes from
    // Secondary alone.
    StyleClass::Set(*button, QStringLiteral("Primary"), false);
    StyleClass::Add(*button, QStringLiteral("Secondary"));
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), ThemeColor::Foreground());
}

} // namespace
} // namespace Sorvane
