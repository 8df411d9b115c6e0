/*
 * Builds the main content widget once: the answer area's inner grid, whose first cell stacks the
 * three mode panels and whose second stacks the two answer inputs, each bound to the game or the
 * view model, and then the outer grid, which places that area and the settings card for the layout
 * chosen at construction. Star lists such as "4*,*" become row or column stretches and are kept as
 * strings, which lets the card's resize button toggle the narrow layout's rows.
 */
#include "Views/MainContent.h"

#include "Controls/ChordQualityInput.h"
#include "Controls/CircleOfFifths.h"
#include "Controls/FolkMediaControl.h"
#include "Controls/MelodyBar.h"
#include "Kit/Binding.h"
#include "Kit/Fonts.h"
#include "ViewModels/GameAccessors.h"
#include "ViewModels/MainViewModel.h"
#include "ViewModels/MainViewModelAccessors.h"
#include "Views/AnswerInputBinding.h"
#include "Views/InsetItem.h"
#include "Views/PanelTransitions.h"
#include "Views/SettingsCard.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Sorvane {
namespace {

using VM = MainViewModelAccessors;
using GameProperty = GameAccessors;

// QMargins takes left, top, right, bottom: no margin on the left, 5 on the right, 10 above and
// below the card.
const QMargins kCardMargins(0, 10, 5, 10);
const QMargins kCircleMargins(10, 10, 10, 10);

// The stretch of each entry of a star list: "4*" is 4, "*" is 1, "Auto" is 0 (its content's
// size).
QList<int> Stretches(const QString& definitions)
{
    // One stretch per comma-separated entry, so "4*,*" gives 4 and 1 and "*,Auto" gives 1 and 0; a
    // count that does not parse, as in "x*", gives 0 since toInt returns 0 on failure.
    QList<int> stretches;
    for (const QString& entry : definitions.split(QLatin1Char(','))) {
        const QString trimmed = entry.trimmed();
        if (!trimmed.endsWith(QLatin1Char('*')))
            stretches.append(0);
        else if (trimmed.size() == 1)
            stretches.append(1);
        else
            stretches.append(trimmed.chopped(1).toInt());
    }
    return stretches;
}

} // namespace

MainContent::MainContent(MainViewModel& viewModel, Layout layout, QWidget* parent)
    : QWidget(parent)
    , layout_(layout)
    , layoutMain_(new QGridLayout(this))
    , circleDisplay_(new QWidget(this))
    , card_(new SettingsCard(viewModel, this))
{
    layoutMain_->setObjectName(QStringLiteral("LayoutMain"));
    layoutMain_->setContentsMargins(10, 0, 0, 0);
    layoutMain_->setSpacing(0);
    circleDisplay_->setObjectName(QStringLiteral("CircleDisplay"));
    // The answer area is filled first; ApplyLayout then puts it and the card into the outer grid.
    BuildAnswerArea(viewModel);
    // Connected in both layouts; the handler itself ignores clicks in the wide one.
    connect(&NarrowLayoutCardResizer(), &QPushButton::clicked, this,
        &MainContent::NarrowLayoutCardResizer_Click);
    ApplyLayout();
}

QPushButton& MainContent::NarrowLayoutCardResizer() const
{
    return *card_->Controls().resizer;
}

void MainContent::BuildAnswerArea(MainViewModel& viewModel)
{
    Game& game = viewModel.Game();
    // Constructed with circleDisplay_ as its parent, this grid becomes the answer area's layout.
    auto* grid = new QGridLayout(circleDisplay_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Rows "Auto,*": the open mode panel's height, then the answer inputs.
    grid->setRowStretch(0, 0);
    grid->setRowStretch(1, 1);

    melodyBar_ = new Sorvane::MelodyBar(circleDisplay_);
    melodyBar_->setObjectName(QStringLiteral("MelodyBar"));
    grid->addWidget(melodyBar_, 0, 0, Qt::AlignTop);
    // The transition gets the bar and its open height of 70, margins included.
    new ModePanelTransition(*melodyBar_, kMelodyBarHeight);
    Bind::OneWay(*melodyBar_, game, GameProperty::MelodyBarState,
        [bar = melodyBar_](auto state) { bar->SetBarState(std::move(state)); });
    Bind::OneWay(*melodyBar_, viewModel, VM::MelodyNoteCount,
        [bar = melodyBar_](std::int32_t count) { bar->SetNoteCount(count); });
    // With Bind::When::False, kCollapsedClass follows IsMelodyMode being false; the rounds and
    // folk panels below follow their own mode flags the same way.
    Bind::Class(*melodyBar_, viewModel, VM::IsMelodyMode, kCollapsedClass, Bind::When::False);

    roundsPanel_ = new QWidget(circleDisplay_);
    roundsPanel_->setObjectName(QStringLiteral("RoundsPanel"));
    auto* roundsColumn = new QVBoxLayout(roundsPanel_);
    roundsColumn->setContentsMargins(5, 5, 5, 5);
    roundsText_ = new QLabel(roundsPanel_);
    roundsText_->setFont(Fonts::Make(Fonts::InterfaceFamilies(), kRoundsTextSize));
    roundsText_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    roundsColumn->addWidget(roundsText_, 0, Qt::AlignTop);
    grid->addWidget(roundsPanel_, 0, 0, Qt::AlignTop);
    new ModePanelTransition(*roundsPanel_, kRoundsPanelHeight);
    Bind::Class(
        *roundsPanel_, viewModel, VM::IsInteractiveMode, kCollapsedClass, Bind::When::False);
    Bind::OneWay(*roundsText_, game, GameProperty::InteractiveModeRounds,
        [text = roundsText_](std::int32_t rounds) {
            // For 7 rounds the text reads "7/20".
            text->setText(Bind::Format(QStringLiteral("{0}/20"), QString::number(rounds)));
        });

    folkMedia_ = new Sorvane::FolkMediaControl(circleDisplay_);
    folkMedia_->setObjectName(QStringLiteral("FolkMediaControl"));
    grid->addWidget(folkMedia_, 0, 0, Qt::AlignTop);
    new ModePanelTransition(*folkMedia_, kFolkMediaHeight);
    Bind::Class(*folkMedia_, viewModel, VM::IsFolkMode, kCollapsedClass, Bind::When::False);
    Bind::OneWay(*folkMedia_, game, GameProperty::FolkMediaDuration,
        [bar = folkMedia_](Duration duration) { bar->SetFolkMediaDuration(duration); });
    Bind::OneWay(*folkMedia_, game, GameProperty::FolkMediaProgress,
        [bar = folkMedia_](Duration progress) { bar->SetFolkMediaProgress(progress); });
    Bind::TwoWay(
        *folkMedia_, game, GameProperty::PlaybackSpeed,
        [bar = folkMedia_](float speed) { bar->SetPlaybackSpeed(speed); },
        &FolkMediaControl::PlaybackSpeedChanged);
    // Seeks go through the view model, whose FolkMediaSeek passes them on to the game.
    folkMedia_->SetSeekCommand(
        [&viewModel](double milliseconds) { viewModel.FolkMediaSeek(milliseconds); });

    // The answer inputs share the second row; the one of the mode shows, the other is hidden and
    // takes no input, though both stay bound.
    chordQualityInput_ = new Sorvane::ChordQualityInput(circleDisplay_);
    chordQualityInput_->setObjectName(QStringLiteral("ChordQualityInput"));
    grid->addWidget(chordQualityInput_, 1, 0);
    new FadePanelTransition(*chordQualityInput_);
    Bind::Class(
        *chordQualityInput_, viewModel, VM::IsChordQualityMode, kCollapsedClass, Bind::When::False);
    // The chord-quality input lists the chord-quality options; the circle below gets the degree
    // options instead.
    BindAnswerInput(*chordQualityInput_, viewModel, VM::ChordQualities);
    // Its round counter, which has no accessor, it follows on the game by name.
    chordQualityInput_->SetGame(&game);

    circleOfFifths_ = new Sorvane::CircleOfFifths(circleDisplay_);
    circleOfFifths_->setObjectName(QStringLiteral("CircleOfFifths"));
    // A contents margin rather than a layout margin: the circle's hover band reaches into it.
    circleOfFifths_->setContentsMargins(kCircleMargins);
    grid->addWidget(circleOfFifths_, 1, 0);
    new FadePanelTransition(*circleOfFifths_);
    // Bound to HideCircleOfFifths rather than to a mode flag, and without When::False.
    Bind::Class(*circleOfFifths_, viewModel, VM::HideCircleOfFifths, kCollapsedClass);
    BindAnswerInput(*circleOfFifths_, viewModel, VM::Degrees);
    // The mode chosen in the settings, not the running game's.
    Bind::OneWay(*circleOfFifths_, viewModel, VM::GameMode,
        [circle = circleOfFifths_](GameMode mode) { circle->SetGameMode(mode); });
    Bind::OneWay(*circleOfFifths_, game, GameProperty::Octave,
        [circle = circleOfFifths_](std::int32_t octave) { circle->SetOctave(octave); });
    Bind::OneWay(*circleOfFifths_, game, GameProperty::ScaleMode,
        [circle = circleOfFifths_](ScaleMode mode) { circle->SetScaleMode(mode); });
}

void MainContent::ApplyLayout()
{
    if (layout_ == Layout::Narrow) {
        // Rows share the height by their stars alone, whatever their content would like.
        circleDisplay_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        card_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        layoutMain_->addWidget(circleDisplay_, 0, 0);
        // The grid takes ownership of the InsetItem; the centring matters once the row is wider
        // than the card's maximum width.
        layoutMain_->addItem(new InsetItem(card_, kCardMargins, Qt::AlignHCenter), 1, 0);
        SetRowDefinitions(QStringLiteral("4*,*"));
        card_->setMinimumWidth(kNarrowCardMinimumWidth);
        NarrowLayoutCardResizer().setText(QStringLiteral("\u2630"));
    } else {
        layoutMain_->addWidget(circleDisplay_, 0, 0);
        // Wide: the card fills column 1 with its margins; with "*,Auto" below, column 0 takes the
        // spare width and column 1 none.
        layoutMain_->addItem(new InsetItem(card_, kCardMargins), 0, 1);
        SetColumnDefinitions(QStringLiteral("*,Auto"));
        // The wide layout asks 400 of the card, the narrow one 250.
        card_->setMinimumWidth(kWideCardMinimumWidth);
    }
}

void MainContent::SetRowDefinitions(const QString& definitions)
{
    // Only the listed rows get a stretch; any row past the list keeps its earlier one.
    const QList<int> stretches = Stretches(definitions);
    for (int row = 0; row < stretches.size(); ++row)
        layoutMain_->setRowStretch(row, stretches[row]);
    // Kept verbatim, so RowDefinitions returns exactly the string given.
    rowDefinitions_ = definitions;
}

void MainContent::SetColumnDefinitions(const QString& definitions)
{
    const QList<int> stretches = Stretches(definitions);
    for (int column = 0; column < stretches.size(); ++column)
        layoutMain_->setColumnStretch(column, stretches[column]);
    columnDefinitions_ = definitions;
}

void MainContent::NarrowLayoutCardResizer_Click()
{
    // The wide layout has no rows to switch.
    if (rowDefinitions_.isEmpty())
        return;
    // Row 0 at stretch 4 means "4*,*", the card at a fifth of the height, so a click switches to
    // halves; any other stretch switches back.
    SetRowDefinitions(
        layoutMain_->rowStretch(0) == 4 ? QStringLiteral("*,*") : QStringLiteral("4*,*"));
}

} // namespace Sorvane
