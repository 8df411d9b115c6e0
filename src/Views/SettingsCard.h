#pragma once

#include "Kit/Card.h"

#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace Sorvane {

class ComboBox;
class Expander;
class Field;
class MainViewModel;
class Slider;
class ToggleSwitch;

// The settings card: every setting of the game, top to bottom, and the Play / Stop button. Each
// control is bound to the view model or, through it, to the game, in both directions where the
// user edits it; which controls show follows the chosen game mode through the view model's mode
// flags, and a hidden control takes no room. The card keeps no state of its own beyond the
// expanders' open or closed state, which lasts as long as the card. Its content scrolls when the
// card is shorter than it. The view model must outlive the card.
class SettingsCard final : public Card
{
    Q_OBJECT

public:
    static constexpr int kSpacing = 15;
    static constexpr int kMaximumWidth = 700;

    // The card's controls, in the order they are shown.
    struct Parts
    {
        // The title row's button; what it does is the main content's business.
        QPushButton* resizer = nullptr;
        QLabel* webText = nullptr;
        ComboBox* gameMode = nullptr;
        QWidget* tonicRow = nullptr;
        ComboBox* tonic = nullptr;
        ToggleSwitch* randomTonic = nullptr;
        ToggleSwitch* playDrone = nullptr;
        QWidget* volumeBlock = nullptr;
        QLabel* volumeText = nullptr;
        Slider* volume = nullptr;
        ToggleSwitch* cadence = nullptr;
        ToggleSwitch* resolution = nullptr;
        QWidget* octaveBlock = nullptr;
        QLabel* octaveText = nullptr;
        Slider* octave = nullptr;
        ToggleSwitch* randomOctave = nullptr;
        QWidget* melodyBlock = nullptr;
        QLabel* noteCountText = nullptr;
        Slider* noteCount = nullptr;
        QLabel* noteGapText = nullptr;
        Slider* noteGap = nullptr;
        QPushButton* folkDatabase = nullptr;
        Field* scaleModeField = nullptr;
        ComboBox* scaleMode = nullptr;
        Expander* degrees = nullptr;
        QCheckBox* selectAll = nullptr;
        std::vector<QCheckBox*> degreeBoxes;
        Expander* chordQualities = nullptr;
        std::vector<QCheckBox*> chordQualityBoxes;
        QPushButton* play = nullptr;
        QPushButton* stop = nullptr;
    };

    explicit SettingsCard(MainViewModel& viewModel, QWidget* parent = nullptr);

    const Parts& Controls() const { return parts_; }

private:
    QWidget* BuildContent();
    void BindTo(MainViewModel& viewModel);

    Parts parts_;
    // Where the option check boxes go once the bindings know the options.
    QGridLayout* degreeGrid_ = nullptr;
    QGridLayout* qualityGrid_ = nullptr;
};

} // namespace Sorvane
