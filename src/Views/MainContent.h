#pragma once

#include <QString>
#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;

namespace Sorvane {

class ChordQualityInput;
class CircleOfFifths;
class FolkMediaControl;
class MainViewModel;
class MelodyBar;
class SettingsCard;

// The whole surface of the main view: the answer area with its per-mode panels and the two
// answer inputs, beside or above the settings card. Its arrangement is chosen once, by whoever
// creates it, and never switched afterwards.
//
// The answer area is a grid of two rows. The first holds the mode panels in one cell: the melody
// bar (Melody), the rounds text (Interactive, Diatonics) and the folk media bar (never, as there
// is no folk mode); at most one is open and the row is as high as that one, or 0. The second
// holds the answer inputs in one cell: the chord-quality input (ChordQuality) and the circle of
// fifths (every other mode); one shows at a time. Panels slide and inputs fade as the game mode
// changes. Everything is bound to the view model and, through it, to the game; the view model
// must outlive the content.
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

    // Heights of the open mode panels, their own margins included: the melody bar's row of
    // circles is 50 high inside its margin of 10, the rounds text's box 40 inside a margin of 5.
    static constexpr int kMelodyBarHeight = 70;
    static constexpr int kRoundsPanelHeight = 50;
    static constexpr int kFolkMediaHeight = 90;
    static constexpr int kRoundsTextSize = 30;
    static constexpr int kNarrowCardMinimumWidth = 250;
    static constexpr int kWideCardMinimumWidth = 400;

    MainContent(MainViewModel& viewModel, Layout layout, QWidget* parent = nullptr);

    Layout ContentLayout() const { return layout_; }

    // The parts, by the names the layout gives them.
    QGridLayout& LayoutMain() const { return *layoutMain_; }
    QWidget& CircleDisplay() const { return *circleDisplay_; }
    SettingsCard& Card() const { return *card_; }
    QPushButton& NarrowLayoutCardResizer() const;
    Sorvane::MelodyBar& MelodyBar() const { return *melodyBar_; }
    QWidget& RoundsPanel() const { return *roundsPanel_; }
    QLabel& RoundsText() const { return *roundsText_; }
    Sorvane::FolkMediaControl& FolkMediaControl() const { return *folkMedia_; }
    Sorvane::ChordQualityInput& ChordQualityInput() const { return *chordQualityInput_; }
    Sorvane::CircleOfFifths& CircleOfFifths() const { return *circleOfFifths_; }

    // The outer grid's definitions now, as a star list: the narrow layout's rows ("4*,*", or
    // "*,*" after a click on the resize button), the wide layout's columns ("*,Auto"); empty where
    // the layout sets none.
    QString RowDefinitions() const { return rowDefinitions_; }
    QString ColumnDefinitions() const { return columnDefinitions_; }

private:
    void BuildAnswerArea(MainViewModel& viewModel);
    void ApplyLayout();
    void SetRowDefinitions(const QString& definitions);
    void SetColumnDefinitions(const QString& definitions);
    // The resize button: in the narrow layout it switches the card between a fifth and a half of
    // the height; in the wide layout it does nothing.
    void NarrowLayoutCardResizer_Click();

    Layout layout_;
    QGridLayout* layoutMain_;
    QWidget* circleDisplay_;
    SettingsCard* card_;
    Sorvane::MelodyBar* melodyBar_ = nullptr;
    QWidget* roundsPanel_ = nullptr;
    QLabel* roundsText_ = nullptr;
    Sorvane::FolkMediaControl* folkMedia_ = nullptr;
    Sorvane::ChordQualityInput* chordQualityInput_ = nullptr;
    Sorvane::CircleOfFifths* circleOfFifths_ = nullptr;
    QString rowDefinitions_;
    QString columnDefinitions_;
};

} // namespace Sorvane
