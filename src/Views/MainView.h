#pragma once

#include "Views/MainContent.h"

#include <QLinearGradient>
#include <QWidget>

namespace Sorvane {

class DialogHost;
class MainViewModel;

// The whole surface of the main window: the background, the main panel with the main content,
// and the dialog host above it.
//
// Guarantees:
// - the view hands its dialog host to the view model as soon as it has one, and takes it back
//   when it goes, so the view model never holds a host that no longer exists;
// - the main content is made once, at the first non-empty size the view has while it has its
//   view model: the wide arrangement when that size is more than 600 wide, the narrow one
//   otherwise (600 included); later sizes never change the arrangement.
class MainView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWideAbove = 600;

    explicit MainView(QWidget* parent = nullptr);
    ~MainView() override;

    // The data context; set once, before the view is first shown. The view model must outlive
    // the view.
    void SetViewModel(MainViewModel& viewModel);
    MainViewModel* ViewModel() const { return viewModel_; }

    QWidget& MainPanel() const { return *mainPanel_; }
    Sorvane::DialogHost& DialogHost() const { return *dialogHost_; }
    // Null until the first size.
    MainContent* Content() const { return content_; }

    // The arrangement for a view of the given first width.
    static MainContent::Layout LayoutForWidth(int width);
    // The background for a view of the given size: from the top-left corner to the bottom-right
    // one, plain #0A0A0A over the first half and turning to #15173D at the far corner.
    static QLinearGradient Background(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MaybeCreateContent(QSize size);

    MainViewModel* viewModel_ = nullptr;
    QWidget* mainPanel_;
    Sorvane::DialogHost* dialogHost_;
    MainContent* content_ = nullptr;
};

} // namespace Sorvane
