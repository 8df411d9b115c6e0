#include "Views/MainView.h"

#include "Controls/DialogHost.h"
#include "ViewModels/MainViewModel.h"

#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <stdexcept>

namespace Sorvane {

MainView::MainView(QWidget* parent)
    : QWidget(parent)
    , mainPanel_(new QWidget(this))
    , dialogHost_(new Sorvane::DialogHost(this))
{
    mainPanel_->setObjectName(QStringLiteral("MainPanel"));
    auto* panelLayout = new QVBoxLayout(mainPanel_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    // One cell: the panel below, the dialog host (which follows the view's size itself) above.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mainPanel_);
    dialogHost_->raise();
}

MainView::~MainView()
{
    if (viewModel_ && viewModel_->DialogHost() == dialogHost_)
        viewModel_->SetDialogHost(nullptr);
}

void MainView::SetViewModel(MainViewModel& viewModel)
{
    if (viewModel_)
        throw std::logic_error("The main view has its view model already.");
    viewModel_ = &viewModel;
    viewModel.SetDialogHost(dialogHost_);
    // A view that has had its size already chooses now; otherwise (Qt delivers the size of a
    // view that was never shown when it shows) at that first size.
    if (!testAttribute(Qt::WA_PendingResizeEvent))
        MaybeCreateContent(size());
}

MainContent::Layout MainView::LayoutForWidth(int width)
{
    return width > kWideAbove ? MainContent::Layout::Wide : MainContent::Layout::Narrow;
}

QLinearGradient MainView::Background(QSize size)
{
    QLinearGradient gradient(QPointF(0, 0), QPointF(size.width(), size.height()));
    gradient.setColorAt(0.5, QColor(0x0A, 0x0A, 0x0A));
    gradient.setColorAt(1.0, QColor(0x15, 0x17, 0x3D));
    return gradient;
}

void MainView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Background(size()));
}

void MainView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    MaybeCreateContent(event->size());
}

void MainView::MaybeCreateContent(QSize size)
{
    if (content_ || !viewModel_ || size.isEmpty())
        return;
    content_ = new MainContent(*viewModel_, LayoutForWidth(size.width()), mainPanel_);
    mainPanel_->layout()->addWidget(content_);
    content_->show();
}

} // namespace Sorvane
