/*
 * Gives a card title the interface families at its title size and weight 600, and never reads its
 * text as markup.
 */
#include "Kit/CardTitle.h"

#include "Kit/Fonts.h"

namespace Sorvane {

CardTitle::CardTitle(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setFont(Fonts::Make(Fonts::InterfaceFamilies(), kFontSize, 600));
    setTextFormat(Qt::PlainText);
}

} // namespace Sorvane
