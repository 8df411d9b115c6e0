/*
 * Renders widgets into PNG files in a directory fixed at build time, made when missing.
 */
#include "Support/Screenshots.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace Sorvane::Testing {

QString ScreenshotDirectory()
{
    const QString directory = QStringLiteral(SORVANE_SCREENSHOT_DIR);
    QDir().mkpath(directory);
    return directory;
}

QString SaveScreenshot(QWidget& widget, const QString& name, qreal devicePixelRatio)
{
    // The image is sized in device pixels, so a 400×300 widget at ratio 2 gives 800×600; the ratio
    // set next lets render paint in logical coordinates over a transparent fill.
    QImage image(widget.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    widget.render(&image);
    const QString path = ScreenshotDirectory() + QLatin1Char('/') + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

} // namespace Sorvane::Testing
