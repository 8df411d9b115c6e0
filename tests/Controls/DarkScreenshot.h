#pragma once

#include "Support/Screenshots.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace Sorvane::Testing {

// Saves the widget as it would sit on the main view's dark background. The controls paint no
// background of their own.
inline QString SaveDarkScreenshot(QWidget& widget, const QString& name)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(0x0A, 0x0A, 0x0A));
    palette.setColor(QPalette::WindowText, QColor(0xFA, 0xFA, 0xFA));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
    return SaveScreenshot(widget, name, 2.0);
}

} // namespace Sorvane::Testing
