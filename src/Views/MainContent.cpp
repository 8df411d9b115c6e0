#include "Views/MainContent.h"

namespace Sorvane {

MainContent::MainContent(MainViewModel& /*viewModel*/, Layout layout, QWidget* parent)
    : QWidget(parent)
    , layout_(layout)
{ }

} // namespace Sorvane
