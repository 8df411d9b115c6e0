#pragma once

#include <QFont>
#include <QStringList>

namespace Sorvane::Fonts {

// The faces the program draws with are embedded in it, so every text renders with a real glyph
// on any machine: Inter for the interface, Noto Sans for note and degree names, Liberation Serif
// Bold for the roman numerals and Liberation Sans where a view asks for Arial. Each family comes
// with Noto Sans Symbols and Symbols2 behind it, which hold the flat sign and the trigram of the
// menu button.

// Adds the embedded faces to the application's font database. Needs a QGuiApplication; call it
// once before the first widget is made. Returns false when a face could not be read.
bool RegisterEmbeddedFonts();

// Family lists, first choice first, with the symbol fallbacks appended.
QStringList InterfaceFamilies();
QStringList NotoSansFamilies();
QStringList SerifFamilies();
QStringList ArialFamilies();

// A font of the given families at a size in logical pixels and a CSS-style weight (400 normal,
// 600 semi-bold, 700 bold). Fractional sizes are kept: text drawn with QPainter scales exactly.
QFont Make(const QStringList& families, qreal pixelSize, int weight = 400);

} // namespace Sorvane::Fonts
