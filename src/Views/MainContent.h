#pragma once

#include <QWidget>

namespace Sorvane {

class MainViewModel;

// The whole surface of the main view: the answer area with its per-mode panels and the two
// answer inputs, beside or above the settings card. Its arrangement is chosen once, by whoever
// creates it, and never switched afterwards.
class MainContent final : public QWidget
{
    Q_OBJECT

public:
    enum class Layout
    {
        // Answer area and card side by side.
        Wide,
        // Answer area above the card.
        Narrow,
    };

    MainContent(MainViewModel& viewModel, Layout layout, QWidget* parent = nullptr);

    Layout ContentLayout() const { return layout_; }

private:
    Layout layout_;
};

} // namespace Sorvane
