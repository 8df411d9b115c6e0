/*
 * Checks the kit's font lists. Each text sample the views show is laid out at 20 pixels with its
 * family list and must map every character to a real glyph. Each list must also resolve first to
 * its embedded face. EveryCharacterHasAGlyph lays text out as a widget would, so a list that falls
 * back to a later family for some character still passes.
 */
#include "Kit/Fonts.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <ostream>

namespace Sorvane {
namespace {

// Lays the text out as a widget would and reports whether every character found a real glyph in
// some face of the font's families (glyph 0 is the empty box a missing character gets).
bool EveryCharacterHasAGlyph(const QFont& font, const QString& text)
{
    // A single createLine between beginLayout and endLayout lays the whole text out with no width
    // limit, which fills glyphRuns.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            if (index == 0)
                return false;
            ++glyphs;
        }
    }
    // An empty run list would otherwise pass, so at least one glyph must have been produced.
    return glyphs > 0;
}

struct GlyphCase
{
    const char* what;
    QStringList families;
    const char16_t* text;

    // Lets gtest print the case's description in failure output instead of the struct's raw bytes.
    friend void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.what; }
};

class FontsGlyphTest : public ::testing::TestWithParam<GlyphCase>
{ };

TEST_P(FontsGlyphTest, EveryTextTheViewsShowHasRealGlyphs)
{
    const GlyphCase& c = GetParam();
    EXPECT_TRUE(EveryCharacterHasAGlyph(Fonts::Make(c.families, 20), QString::fromUtf16(c.text)))
        << c.what;
}

// Test names use the case index because the descriptions contain spaces, which gtest does not
// accept in test names.
INSTANTIATE_TEST_SUITE_P(Texts, FontsGlyphTest,
    ::testing::Values(
        GlyphCase{"degree labels", Fonts::NotoSansFamilies(), u"1 \u266D2 #4 \u266D7"},
        GlyphCase{"note names", Fonts::NotoSansFamilies(), u"C G\u266D B\u266D"},
        GlyphCase{"numerals", Fonts::SerifFamilies(), u"I V ii vii\u00B0"},
        GlyphCase{"resize button", Fonts::InterfaceFamilies(), u"\u2630"},
        GlyphCase{"close button", Fonts::InterfaceFamilies(), u"\u00D7"},
        GlyphCase{"interface text with a flat", Fonts::InterfaceFamilies(), u"Mistaken \u266D3 ,5"},
        GlyphCase{"gauge", Fonts::ArialFamilies(), u"85.0%"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(FontsTest, TheFirstFamilyOfEachListIsTheEmbeddedFace)
{
    // QFontInfo reports the face actually matched, not the one requested, so these fail when the
    // first family is not available.
    EXPECT_EQ(QFontInfo(Fonts::Make(Fonts::InterfaceFamilies(), 14)).family(), "Inter");
    EXPECT_EQ(QFontInfo(Fonts::Make(Fonts::NotoSansFamilies(), 14)).family(), "Noto Sans");
    EXPECT_EQ(QFontInfo(Fonts::Make(Fonts::SerifFamilies(), 14, 700)).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(Fonts::Make(Fonts::ArialFamilies(), 14)).family(), "Liberation Sans");
}

TEST(FontsTest, SizesAreInLogicalPixels)
{
    // Allows one pixel of rounding between the requested and the matched size.
    EXPECT_NEAR(QFontInfo(Fonts::Make(Fonts::NotoSansFamilies(), 30)).pixelSize(), 30, 1);
}

} // namespace
} // namespace Sorvane
