#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QApplication;

namespace Sorvane {

// The program's accent: the outline of the circle of fifths at rest, the gauge's arc, the
// primary buttons.
inline QColor PrimaryColor()
{
    return QColor::fromRgba(0xFFFACE68);
}

// The kit's quiet dark colours. Text colours are chosen to read on the main view's gradient
// (#0A0A0A to #15173D) and on the cards above it; the kit's painted widgets take their colours
// from here so they match the style sheet.
namespace ThemeColor {

// Text and the faces of bright controls.
inline QColor Foreground()
{
    return QColor::fromRgba(0xFFFAFAFA);
}
// Secondary text: hints, tick marks' labels, the expander's chevron.
inline QColor MutedForeground()
{
    return QColor::fromRgba(0xFFA1A1AA);
}
// Text of controls that take no input.
inline QColor DisabledForeground()
{
    return QColor::fromRgba(0xFF71717A);
}
// The text on a primary button or a ticked check box, both filled with the accent.
inline QColor PrimaryForeground()
{
    return QColor::fromRgba(0xFF18181B);
}
// The window behind everything that paints no background of its own.
inline QColor Background()
{
    return QColor::fromRgba(0xFF0A0A0A);
}
// A card: nearly opaque, so the gradient only tints it.
inline QColor Card()
{
    return QColor::fromRgba(0xF00C0C10);
}
// Borders of cards, inputs and expanders; the switch's track and the slider's rail at rest.
inline QColor Border()
{
    return QColor::fromRgba(0xFF27272A);
}
// The strongest border: a hovered input, the track of a switch that is off.
inline QColor StrongBorder()
{
    return QColor::fromRgba(0xFF3F3F46);
}
// The face of inputs: combo boxes, check boxes.
inline QColor Input()
{
    return QColor::fromRgba(0xFF111114);
}
// Hovered rows and ghost buttons.
inline QColor Accent()
{
    return QColor::fromRgba(0xFF27272A);
}
// The ring around the control that has the keyboard focus.
inline QColor FocusRing()
{
    return QColor::fromRgba(0xFFD4D4D8);
}
// Tick marks below the sliders.
inline QColor Tick()
{
    return QColor::fromRgba(0xFF52525B);
}
// The face of a destructive button.
inline QColor Destructive()
{
    return QColor::fromRgba(0xFF7F1D1D);
}

} // namespace ThemeColor

// The application palette of the dark theme, for what the style sheet does not colour itself.
QPalette ThemePalette();

// The application style sheet of the kit: cards, titles, field labels, the four button classes,
// combo boxes with their popups, check boxes, expanders, scroll bars and tool tips. Buttons are
// styled by class: [class~="Primary"], "Secondary", "Ghost" and "Destructive".
QString ThemeStyleSheet();

// Makes the whole application dark: a Fusion-based style that paints the kit's indicators, the
// palette, Inter as the application font (the embedded fonts must have been registered) and the
// style sheet. Applying it again changes nothing. Call it before the first window is made.
void ApplyTheme(QApplication& application);

} // namespace Sorvane
