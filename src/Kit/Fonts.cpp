#include "Kit/Fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QScreen>

#include <array>

namespace Sorvane::Fonts {
namespace {

// Resource paths of the embedded faces; the build copies them from the system's font packages.
constexpr std::array kEmbeddedFaces{
    ":/Assets/Fonts/Inter-Regular.otf",
    ":/Assets/Fonts/Inter-Medium.otf",
    ":/Assets/Fonts/Inter-SemiBold.otf",
    ":/Assets/Fonts/Inter-Bold.otf",
    ":/Assets/Fonts/NotoSans-Regular.ttf",
    ":/Assets/Fonts/NotoSans-Bold.ttf",
    ":/Assets/Fonts/NotoSansSymbols-Regular.ttf",
    ":/Assets/Fonts/NotoSansSymbols2-Regular.ttf",
    ":/Assets/Fonts/LiberationSerif-Bold.ttf",
    ":/Assets/Fonts/LiberationSans-Regular.ttf",
};

QStringList WithSymbols(QStringList families)
{
    families << QStringLiteral("Noto Sans Symbols") << QStringLiteral("Noto Sans Symbols2");
    return families;
}

} // namespace

bool RegisterEmbeddedFonts()
{
    bool allLoaded = true;
    for (const char* path : kEmbeddedFaces) {
        // The faces are stored uncompressed in the executable and handed to the font database
        // where they lie, without a copy: only the parts of a face that text really uses are
        // ever read into memory.
        const QResource face(QString::fromLatin1(path));
        const QByteArray data = face.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(
                reinterpret_cast<const char*>(face.data()), static_cast<qsizetype>(face.size()))
            : face.uncompressedData();
        if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0)
            allLoaded = false;
    }
    return allLoaded;
}

QStringList InterfaceFamilies()
{
    return WithSymbols({QStringLiteral("Inter"), QStringLiteral("Noto Sans")});
}

QStringList NotoSansFamilies()
{
    return WithSymbols({QStringLiteral("Noto Sans")});
}

QStringList SerifFamilies()
{
    return WithSymbols({QStringLiteral("Liberation Serif")});
}

QStringList ArialFamilies()
{
    return WithSymbols({QStringLiteral("Liberation Sans")});
}

QFont Make(const QStringList& families, qreal pixelSize, int weight)
{
    QFont font;
    font.setFamilies(families);
    // QFont keeps fractional sizes only in points, which a widget turns into pixels at its
    // screen's logical resolution.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    font.setPointSizeF(pixelSize * 72.0 / dpi);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace Sorvane::Fonts
