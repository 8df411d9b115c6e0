#include "Kit/ComboBox.h"

#include "Kit/KitStyle.h"
#include "Kit/Theme.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace Sorvane {
namespace {

constexpr int kArrowWidth = 12;
constexpr int kArrowMargin = 12;

} // namespace

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // The styled delegate is the one that follows the style sheet's item rules.
    setItemDelegate(new QStyledItemDelegate(this));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void ComboBox::showPopup()
{
    // The list is a window of its own: it inherits no font from the combo box, and a new parent
    // or style gives it the application's again.
    view()->setFont(font());
    QComboBox::showPopup();
}

void ComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    // The style sheet draws the box; the chevron is the kit's own.
    QPainter painter(this);
    KitStyle::DrawChevron(painter,
        QRectF(width() - kArrowWidth - kArrowMargin, 0, kArrowWidth, height()),
        isEnabled() ? ThemeColor::MutedForeground() : ThemeColor::DisabledForeground(), true);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace Sorvane
