#include "Views/MainWindow.h"

#include "Views/MainView.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Sorvane {
namespace {

// The icon, read as the PNG it is: told only its file name, Qt would first load its image format
// plugins to ask them about it.
QIcon WindowIcon()
{
    QImageReader reader(QStringLiteral(":/Assets/logo.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : Window(parent)
    , view_(new MainView)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Sorvane - Simple Functional Ear Trainer"));
    setWindowIcon(WindowIcon());
    SetContent(view_);
    if (const QScreen* screen = this->screen())
        setGeometry(InitialGeometry(kPreferredSize, screen->availableGeometry()));
    else
        resize(kPreferredSize);
}

void MainWindow::SetViewModel(MainViewModel& viewModel)
{
    view_->SetViewModel(viewModel);
}

QRect MainWindow::InitialGeometry(QSize preferred, QRect available)
{
    const auto share = [](int length) {
        return static_cast<int>(std::floor(length * kLargestScreenShare));
    };
    const QSize size(std::min(preferred.width(), share(available.width())),
        std::min(preferred.height(), share(available.height())));
    QRect geometry(QPoint(0, 0), size);
    geometry.moveCenter(available.center());
    return geometry;
}

} // namespace Sorvane
