#pragma once

#include <QLabel>

namespace Sorvane {

// The title at the top of a card: large, semi-bold, in the interface face.
class CardTitle final : public QLabel
{
    Q_OBJECT

public:
    static constexpr qreal kFontSize = 20;

    explicit CardTitle(const QString& text = {}, QWidget* parent = nullptr);
};

} // namespace Sorvane
