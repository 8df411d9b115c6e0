#pragma once

#include <QColor>

namespace Sorvane {

// The program's accent: the outline of the circle of fifths at rest, the gauge's arc, the
// primary buttons.
inline QColor PrimaryColor()
{
    return QColor::fromRgba(0xFFFACE68);
}

} // namespace Sorvane
