#pragma once

#include "Kit/Window.h"

#include <QRect>
#include <QSize>

namespace Sorvane {

class MainView;
class MainViewModel;

// The program's only window: its title and icon, and the main view as its whole content. It
// opens at 1200 x 800, or at 90 % of the screen's free area where that is smaller, centred on
// the screen; nothing of its size or place is kept after it closes.
class MainWindow final : public Window
{
    Q_OBJECT

public:
    static constexpr QSize kPreferredSize{1200, 800};
    static constexpr double kLargestScreenShare = 0.9;

    explicit MainWindow(QWidget* parent = nullptr);

    // Hands the view model to the main view; once, before the window is shown.
    void SetViewModel(MainViewModel& viewModel);
    MainView& View() const { return *view_; }

    // The first geometry on a screen whose free area is the given one.
    static QRect InitialGeometry(QSize preferred, QRect available);

private:
    MainView* view_;
};

} // namespace Sorvane
