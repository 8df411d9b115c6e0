#include "App.h"

#include "Kit/Fonts.h"
#include "Kit/Theme.h"
#include "ViewModels/MainViewModel.h"
#include "Views/MainWindow.h"

#include <QApplication>
#include <QFontDatabase>

namespace Sorvane {

App::Prepared App::Prepare(QApplication& application)
{
    if (!Fonts::RegisterEmbeddedFonts())
        qWarning("Some of the embedded fonts could not be read; text may fall back to others.");
    ApplyTheme(application);
    // The font database reads the system's fonts and ours the first time it is asked anything;
    // asked now, while the program still waits for its audio driver, it is ready for the window.
    QFontDatabase::families();
    return {};
}

App::App(Prepared)
{
    window_ = std::make_unique<Sorvane::MainWindow>();
    viewModel_ = std::make_unique<MainViewModel>();
    window_->SetViewModel(*viewModel_);
    window_->show();
}

App::App(QApplication& application)
    : App(Prepare(application))
{ }

App::~App() = default;

} // namespace Sorvane
