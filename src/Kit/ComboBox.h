#pragma once

#include <QComboBox>

namespace Sorvane {

// A combo box in the kit's look: its list opens below it with padded rows in the combo box's own
// font (a combo box of note names shows them in the note font), and the wheel changes the choice
// only while it has the focus, so a card that scrolls under the pointer is not changed by accident.
class ComboBox final : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace Sorvane
