#include "App.h"

#include "Kit/Fonts.h"
#include "Kit/Theme.h"
#include "ViewModels/MainViewModel.h"
#include "Views/MainWindow.h"

#include <QApplication>

namespace Sorvane {

App::Prepared App::Prepare(QApplication& application)
{
    if (!Fonts::RegisterEmbeddedFonts())
        qWarning("Some of the embedded fonts could not be read; text may fall back to others.");
    ApplyTheme(application);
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
