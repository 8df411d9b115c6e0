#pragma once

#include <QString>

class QWidget;

namespace Sorvane::Testing {

// Where the test run saves its screenshots: build/screenshots, made on first use.
QString ScreenshotDirectory();

// Renders the widget as it is now, at the given device pixel ratio, and saves it as
// <name>.png in the screenshot directory, for a reviewer to look at. Returns the file's path.
QString SaveScreenshot(QWidget& widget, const QString& name, qreal devicePixelRatio = 1.0);

} // namespace Sorvane::Testing
