#pragma once

#include "Kit/QtScheduler.h"
#include "Platform/Scheduler.h"

#include <memory>

class QApplication;

namespace Sorvane {

class MainViewModel;
class MainWindow;

// The application: the embedded fonts and the theme, the scheduler the game runs on, the main
// window and the one view model. Made in two steps, so that the program can make its audio driver
// meanwhile: Prepare, once the QApplication exists, registers the fonts and applies the theme; the
// constructor then makes the window and the view model, and the window is shown by the time it
// returns. The event loop is the caller's to run.
class App final
{
public:
    // What Prepare hands back, and the constructor asks for: the application has its fonts and
    // its theme.
    class Prepared final
    {
        friend class App;
        Prepared() = default;
    };

    // Registers the embedded fonts, has the font database read, and applies the theme to the
    // application. Makes no window and needs no audio driver.
    [[nodiscard]] static Prepared Prepare(QApplication& application);

    explicit App(Prepared prepared);
    // Both steps at once, for a caller with nothing to do between them.
    explicit App(QApplication& application);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    Sorvane::MainWindow& MainWindow() const { return *window_; }
    MainViewModel& ViewModel() const { return *viewModel_; }

private:
    // Destroyed from the last member up: first the window, whose views are bound to the view
    // model; then the view model with its game, destroying every task still waiting in them
    // (their timers leave the scheduler with them); only then the scheduler they were timed by.
    QtScheduler scheduler_;
    ScopedCurrentScheduler currentScheduler_{scheduler_};
    std::unique_ptr<MainViewModel> viewModel_;
    // Made before the view model, so the view has all its widgets before anything is bound.
    std::unique_ptr<Sorvane::MainWindow> window_;
};

} // namespace Sorvane
