/*
 * Gives field labels the interface families at 14 pixels and weight 500. It stacks a label above
 * its control, and an event filter on the control keeps the label's enabled state in step with the
 * control's.
 */
#include "Kit/FieldLabel.h"

#include "Kit/Fonts.h"

#include <QEvent>
#include <QVBoxLayout>

namespace Sorvane {

FieldLabel::FieldLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setFont(Fonts::Make(Fonts::InterfaceFamilies(), kFontSize, 500));
    setTextFormat(Qt::PlainText);
}

Field::Field(const QString& label, QWidget* control, QWidget* parent)
    : QWidget(parent)
    , label_(new FieldLabel(label, this))
    , control_(control)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacing);
    layout->addWidget(label_);
    layout->addWidget(control_);
    label_->setBuddy(control_);
    label_->setEnabled(control_->isEnabled());
    control_->installEventFilter(this);
}

bool Field::eventFilter(QObject* watched, QEvent* event)
{
    // EnabledChange reaches the control whenever its enabled state changes, also through an
    // ancestor.
    if (watched == control_ && event->type() == QEvent::EnabledChange)
        label_->setEnabled(control_->isEnabled());
    return QWidget::eventFilter(watched, event);
}

} // namespace Sorvane
