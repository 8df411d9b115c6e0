/*
 * Builds the settings card in two passes. BuildContent creates every control under one content
 * widget and records it in parts_, then BindTo ties each control to a view model or game property
 * through the Bind helpers. Binding lambdas and click connections capture the controls and the
 * view model by reference. The two option grids stay empty until the view model's degree and chord
 * quality lists reach their OneWay bindings, which make one check box per item and lay them out
 * with FillUniformGrid.
 */
#include "Views/SettingsCard.h"

#include "Converters/GameModeDisplayConverter.h"
#include "Converters/ScaleModeDisplayConverter.h"
#include "Converters/TonicDisplayConverter.h"
#include "Kit/Binding.h"
#include "Kit/CardTitle.h"
#include "Kit/ComboBox.h"
#include "Kit/Expander.h"
#include "Kit/FieldLabel.h"
#include "Kit/Fonts.h"
#include "Kit/Slider.h"
#include "Kit/StyleClass.h"
#include "Kit/ToggleSwitch.h"
#include "ViewModels/GameAccessors.h"
#include "ViewModels/MainViewModel.h"
#include "ViewModels/MainViewModelAccessors.h"
#include "ViewModels/MultiSelectableItemAccessors.h"
#include "Views/InsetItem.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>

namespace Sorvane {
namespace {

using VM = MainViewModelAccessors;
using GameProperty = GameAccessors;
using DegreeProperty = MultiSelectableItemAccessors<std::string>;
using QualityProperty = MultiSelectableItemAccessors<ChordQuality>;

// Point sizes for the value texts above the sliders, the option check boxes and the resizer
// button.
constexpr qreal kValueTextSize = 15;
constexpr qreal kCheckBoxTextSize = 20;
constexpr qreal kResizerTextSize = 15;
// Left indent of both option grids and the horizontal gap between their columns, in pixels.
constexpr int kItemsIndent = 28;
constexpr int kItemsColumnSpacing = 20;
// Space above and below each option box inside its grid cell; it is added to the cell size before
// row heights are set.
const QMargins kItemMargins(0, 2, 0, 2);

QLabel* ValueText(QWidget* parent)
{
    auto* text = new QLabel(parent);
    // Semi-bold (weight 600) in the interface family.
    text->setFont(Fonts::Make(Fonts::InterfaceFamilies(), kValueTextSize, 600));
    // Plain text, so a formatted value is shown as given and never read as markup.
    text->setTextFormat(Qt::PlainText);
    return text;
}

Slider* MakeSlider(int minimum, int maximum, int tickFrequency)
{
    auto* slider = new Slider;
    slider->setRange(minimum, maximum);
    slider->SetTickFrequency(tickFrequency);
    slider->SetSnapToTicks(true);
    return slider;
}

ToggleSwitch* MakeSwitch(const QString& content, QWidget* parent)
{
    return new ToggleSwitch(content, content, parent);
}

QPushButton* MakeButton(const QString& text, const QString& styleClass, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    StyleClass::Add(*button, styleClass);
    return button;
}

// A column with no margins of its own, for a block of the card.
QVBoxLayout* Column(QWidget* owner, int spacing = 6)
{
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

// One check box per option, in a uniform grid: as many columns and as many rows as the square
// root of their number, rounded up, each cell as wide and as high as the largest box. A last row
// left empty still takes a row's height.
void FillUniformGrid(QGridLayout& grid, const std::vector<QCheckBox*>& boxes)
{
    const int count = static_cast<int>(boxes.size());
    // Example: 5 boxes give ceil(sqrt 5) = 3, so boxes 0 to 2 fill row 0 and boxes 3 and 4 fill
    // row 1 (row i / 3, column i % 3), while row 2 stays empty yet still gets its minimum height.
    // An empty list still gives a side of 1, so one row and one column get minimum sizes.
    const int side =
        std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    // A default QSize is invalid (-1 x -1); expandedTo keeps the larger width and height, so after
    // the loop cell is the widest width and the tallest height among all hints.
    QSize cell;
    for (QCheckBox* box : boxes)
        cell = cell.expandedTo(box->sizeHint());
    // Equally high, so the boxes of a row line up although a label with a flat sign is drawn
    // with a taller fallback face.
    for (QCheckBox* box : boxes)
        box->setFixedHeight(cell.height());
    // Grown only after the fixed heights are set, so each box is as high as the tallest hint,
    // while the cell's minimum adds 2 px above and below.
    cell = cell.grownBy(kItemMargins);
    grid.setHorizontalSpacing(kItemsColumnSpacing);
    grid.setVerticalSpacing(0);
    for (int i = 0; i < count; ++i)
        grid.addItem(new InsetItem(boxes[i], kItemMargins), i / side, i % side);
    for (int column = 0; column < side; ++column) {
        // Equal stretch spreads spare width evenly, so the columns stay equally wide when the card
        // is wider than their minimum.
        grid.setColumnStretch(column, 1);
        grid.setColumnMinimumWidth(column, cell.width());
    }
    for (int row = 0; row < side; ++row)
        grid.setRowMinimumHeight(row, cell.height());
}

QCheckBox* OptionCheckBox(QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    // Degree labels carry the flat sign, which the note font family draws.
    box->setFont(Fonts::Make(Fonts::NotoSansFamilies(), kCheckBoxTextSize));
    return box;
}

template <typename Enum, std::size_t N, typename Text>
void FillCombo(ComboBox& combo, const std::array<Enum, N>& values, Text text)
{
    // Filling the list moves the selection; nothing of it may reach the bound property.
    const QSignalBlocker blocker(&combo);
    combo.clear();
    for (const Enum value : values)
        combo.addItem(text(value), static_cast<int>(value));
}

template <typename Enum>
void Select(ComboBox& combo, Enum value)
{
    // findData gives -1 for a value not in the list, and index -1 leaves the combo box with no
    // selection.
    combo.setCurrentIndex(combo.findData(static_cast<int>(value)));
}

template <typename Enum>
Enum ValueAt(const ComboBox& combo, int index)
{
    // Reads back the enum that FillCombo stored as the item's data; for index -1, itemData is an
    // invalid variant and toInt gives 0.
    return static_cast<Enum>(combo.itemData(index).toInt());
}

// A combo box listing the values of one list under their display texts, bound both ways to the
// chosen value.
template <typename ListOwner, typename List, typename Text, typename Owner, typename Enum>
void BindChoice(ComboBox& combo, ListOwner& listSource, PropertyAccessor<ListOwner, List> values,
    Text text, Owner& source, PropertyAccessor<Owner, Enum> property)
{
    // The list is bound before the chosen value; Select can only find a value among items that
    // FillCombo has already added.
    Bind::OneWay(combo, listSource, values,
        [&combo, text](const auto& list) { FillCombo(combo, list, text); });
    // currentIndexChanged gives a position; ValueAt maps it through the item's data, so the order
    // of the list need not follow the enum's numbering.
    Bind::TwoWay(
        combo, source, property, [&combo](Enum value) { Select(combo, value); },
        &QComboBox::currentIndexChanged,
        [&combo](int index) { return ValueAt<Enum>(combo, index); });
}

// A switch or check box bound both ways to a flag.
template <typename Owner>
void BindChecked(QAbstractButton& button, Owner& source, PropertyAccessor<Owner, bool> property)
{
    // toggled already carries the new state as a bool, so no converter is given here, unlike
    // BindChoice and its index-to-enum step.
    Bind::TwoWay(
        button, source, property, [&button](bool on) { button.setChecked(on); },
        &QAbstractButton::toggled);
}

// A slider bound both ways to a whole number, and the text above it showing the number in its
// format.
template <typename Owner>
void BindNumber(Slider& slider, QLabel& text, const QString& format, Owner& source,
    PropertyAccessor<Owner, std::int32_t> property)
{
    Bind::OneWay(text, source, property, [&text, format](std::int32_t value) {
        // Example: a volume of 40 with "Drone Volume : {0}%" shows "Drone Volume : 40%".
        text.setText(Bind::Format(format, QString::number(value)));
    });
    Bind::TwoWay(
        slider, source, property, [&slider](std::int32_t value) { slider.setValue(value); },
        &QAbstractSlider::valueChanged);
}

} // namespace

SettingsCard::SettingsCard(MainViewModel& viewModel, QWidget* parent)
    : Card(parent)
{
    setObjectName(QStringLiteral("Card"));
    setMaximumWidth(kMaximumWidth);
    // Content is built before binding, because BindTo dereferences the pointers in parts_ and both
    // grids, all of which BuildContent sets.
    SetContent(BuildContent());
    BindTo(viewModel);
}

QWidget* SettingsCard::BuildContent()
{
    auto* content = new QWidget;
    QVBoxLayout* stack = Column(content, kSpacing);
    Parts& p = parts_;

    auto* titleRow = new QGridLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(new CardTitle(QStringLiteral("Customize"), content), 0, 0);
    p.resizer = MakeButton(QString(), QStringLiteral("Ghost"), content);
    p.resizer->setObjectName(QStringLiteral("NarrowLayoutCardResizer"));
    p.resizer->setFont(Fonts::Make(Fonts::InterfaceFamilies(), kResizerTextSize));
    titleRow->addWidget(p.resizer, 0, 1, Qt::AlignRight);
    // Two equal stretches give the title and the resizer half the row each, with the resizer held
    // to the right end of its half.
    titleRow->setColumnStretch(0, 1);
    titleRow->setColumnStretch(1, 1);
    stack->addLayout(titleRow);

    p.webText = new QLabel(
        QStringLiteral("Enjoy superior performance on the desktop or mobile app"), content);
    p.webText->setWordWrap(true);
    stack->addWidget(p.webText);

    p.gameMode = new ComboBox;
    stack->addWidget(new Field(QStringLiteral("Select Game Mode"), p.gameMode, content));

    p.tonicRow = new QWidget(content);
    auto* tonicGrid = new QGridLayout(p.tonicRow);
    tonicGrid->setContentsMargins(0, 0, 0, 0);
    tonicGrid->setSpacing(0);
    p.tonic = new ComboBox;
    // Note names carry the flat sign, which the note font family draws.
    p.tonic->setFont(Fonts::Make(Fonts::NotoSansFamilies(), 14));
    tonicGrid->addWidget(new Field(QStringLiteral("Select Tonic"), p.tonic, p.tonicRow), 0, 0);
    p.randomTonic = MakeSwitch(QStringLiteral("Random"), p.tonicRow);
    // The 30 px top inset lowers the switch within its cell next to the Field; the 10 px sides
    // keep it off the combo box and the card's edge.
    tonicGrid->addItem(new InsetItem(p.randomTonic, QMargins(10, 30, 10, 0)), 0, 1);
    // Only the combo column stretches, so the switch column keeps the switch's own width.
    tonicGrid->setColumnStretch(0, 1);
    stack->addWidget(p.tonicRow);

    p.playDrone = MakeSwitch(QStringLiteral("Play Drone"), content);
    stack->addItem(new InsetItem(p.playDrone, QMargins(4, 0, 0, 0)));

    p.volumeBlock = new QWidget(content);
    QVBoxLayout* volumeColumn = Column(p.volumeBlock);
    p.volumeText = ValueText(p.volumeBlock);
    volumeColumn->addWidget(p.volumeText);
    // 0 to 100 with a tick every 10; the bound text shows the value as a percentage.
    p.volume = MakeSlider(0, 100, 10);
    volumeColumn->addWidget(new Field(QStringLiteral("Volume"), p.volume, p.volumeBlock));
    stack->addWidget(p.volumeBlock);

    p.cadence = MakeSwitch(QStringLiteral("Play Cadence On Key Change"), content);
    stack->addItem(new InsetItem(p.cadence, QMargins(10, 0, 0, 0)));
    p.resolution = MakeSwitch(QStringLiteral("Play resolution after round"), content);
    stack->addItem(new InsetItem(p.resolution, QMargins(10, 0, 0, 0)));

    p.octaveBlock = new QWidget(content);
    QVBoxLayout* octaveColumn = Column(p.octaveBlock);
    p.octaveText = ValueText(p.octaveBlock);
    octaveColumn->addWidget(p.octaveText);
    auto* octaveGrid = new QGridLayout;
    octaveGrid->setContentsMargins(0, 0, 0, 0);
    octaveGrid->setSpacing(0);
    // Octaves 1 to 5, with a tick at each step.
    p.octave = MakeSlider(1, 5, 1);
    octaveGrid->addWidget(new Field(QStringLiteral("Octave"), p.octave, p.octaveBlock), 0, 0);
    p.randomOctave = MakeSwitch(QStringLiteral("Random"), p.octaveBlock);
    octaveGrid->addItem(new InsetItem(p.randomOctave, QMargins(20, 0, 10, 0)), 0, 1);
    octaveGrid->setColumnStretch(0, 1);
    octaveColumn->addLayout(octaveGrid);
    stack->addWidget(p.octaveBlock);

    p.melodyBlock = new QWidget(content);
    QVBoxLayout* melodyColumn = Column(p.melodyBlock);
    p.noteCountText = ValueText(p.melodyBlock);
    melodyColumn->addWidget(p.noteCountText);
    // 2 to 5 notes in a melody, with a tick at each step.
    p.noteCount = MakeSlider(2, 5, 1);
    melodyColumn->addWidget(
        new Field(QStringLiteral("Notes in melody"), p.noteCount, p.melodyBlock));
    p.noteGapText = ValueText(p.melodyBlock);
    melodyColumn->addWidget(p.noteGapText);
    // Delay of 1 to 3, shown in seconds by its text.
    p.noteGap = MakeSlider(1, 3, 1);
    melodyColumn->addWidget(
        new Field(QStringLiteral("Melody Note Delay"), p.noteGap, p.melodyBlock));
    stack->addWidget(p.melodyBlock);

    p.folkDatabase =
        MakeButton(QStringLiteral("Folk Database"), QStringLiteral("Primary"), content);
    stack->addWidget(p.folkDatabase);

    p.scaleMode = new ComboBox;
    p.scaleModeField = new Field(QStringLiteral("Select Scale Mode"), p.scaleMode, content);
    stack->addWidget(p.scaleModeField);

    // Used only by Select All; the option boxes get the note family from OptionCheckBox instead.
    const QFont checkBoxFont = Fonts::Make(Fonts::InterfaceFamilies(), kCheckBoxTextSize);
    p.degrees = new Expander(QStringLiteral("Included Scale Degrees"), content);
    auto* degreesContent = new QWidget;
    QVBoxLayout* degreesColumn = Column(degreesContent);
    auto* selectAllRow = new QGridLayout;
    p.selectAll = new QCheckBox(QStringLiteral("Select All"), degreesContent);
    p.selectAll->setFont(checkBoxFont);
    selectAllRow->addWidget(p.selectAll, 0, 0);
    selectAllRow->setColumnStretch(0, 1);
    // Two equal columns with the box in the first keep Select All in the left half of the row.
    selectAllRow->setColumnStretch(1, 1);
    degreesColumn->addLayout(selectAllRow);
    // Left empty here; its boxes are added once BindTo's degree list binding delivers the items.
    degreeGrid_ = new QGridLayout;
    degreeGrid_->setContentsMargins(kItemsIndent, 0, 0, 0);
    degreesColumn->addLayout(degreeGrid_);
    p.degrees->SetContent(degreesContent);
    stack->addWidget(p.degrees);

    p.chordQualities = new Expander(QStringLiteral("Included Chord Qualities"), content);
    auto* qualitiesContent = new QWidget;
    QVBoxLayout* qualitiesColumn = Column(qualitiesContent);
    qualityGrid_ = new QGridLayout;
    qualityGrid_->setContentsMargins(kItemsIndent, 0, 0, 0);
    qualitiesColumn->addLayout(qualityGrid_);
    p.chordQualities->SetContent(qualitiesContent);
    stack->addWidget(p.chordQualities);

    p.play = MakeButton(QStringLiteral("Play"), QStringLiteral("Primary"), content);
    stack->addWidget(p.play);
    p.stop = MakeButton(QStringLiteral("Stop"), QStringLiteral("Secondary"), content);
    stack->addWidget(p.stop);
    // Controls keep their natural heights; what is left of a tall card stays below them.
    stack->addStretch(1);

    return content;
}

void SettingsCard::BindTo(MainViewModel& viewModel)
{
    using Bind::When;
    // Tonic, drone volume, octave, scale mode and the playing state are bound to the game; every
    // other setting is bound to the view model.
    Game& game = viewModel.Game();
    Parts& p = parts_;

    Bind::Visible(*p.webText, viewModel, VM::IsWasm);

    BindChoice(
        *p.gameMode, viewModel, VM::GameModes,
        [](GameMode mode) {
            return QString::fromStdString(GameModeDisplayConverter::Convert(mode));
        },
        viewModel, VM::GameMode);

    Bind::Visible(*p.tonicRow, viewModel, VM::GameModeNeedTonicControl);
    // When::False turns the flag round: the tonic list takes input only while Random is off.
    Bind::Enabled(*p.tonic, viewModel, VM::UseRandomTonic, When::False);
    BindChoice(
        *p.tonic, viewModel, VM::Tonics,
        [](Key key) {
            // value_or gives an empty label for a key that the converter has no text for.
            return QString::fromStdString(TonicDisplayConverter::Convert(key).value_or(""));
        },
        game, GameProperty::Tonic);
    BindChecked(*p.randomTonic, viewModel, VM::UseRandomTonic);

    BindChecked(*p.playDrone, viewModel, VM::PlayDrone);
    // The drone switch and the volume block follow the same mode flag, so they show and hide
    // together.
    Bind::Visible(*p.playDrone, viewModel, VM::GameModeNeedDroneControl);

    Bind::Visible(*p.volumeBlock, viewModel, VM::GameModeNeedDroneControl);
    BindNumber(*p.volume, *p.volumeText, QStringLiteral("Drone Volume : {0}%"), game,
        GameProperty::DroneVolume);

    BindChecked(*p.cadence, viewModel, VM::PlayCadenceOnKeyChange);
    // The cadence switch shows along with the tonic controls, not the drone ones.
    Bind::Visible(*p.cadence, viewModel, VM::GameModeNeedTonicControl);
    BindChecked(*p.resolution, viewModel, VM::ResolveAfterRound);
    Bind::Visible(*p.resolution, viewModel, VM::IsInteractiveMode);

    Bind::Visible(*p.octaveBlock, viewModel, VM::GameModeNeedOctaveControl);
    // As with the tonic, the octave slider takes input only while Random octave is off.
    Bind::Enabled(*p.octave, viewModel, VM::UseRandomOctave, When::False);
    BindNumber(
        *p.octave, *p.octaveText, QStringLiteral("Octave : {0}"), game, GameProperty::Octave);
    BindChecked(*p.randomOctave, viewModel, VM::UseRandomOctave);

    Bind::Visible(*p.melodyBlock, viewModel, VM::IsMelodyMode);
    BindNumber(*p.noteCount, *p.noteCountText, QStringLiteral("Notes in melody : {0}"), viewModel,
        VM::MelodyNoteCount);
    BindNumber(*p.noteGap, *p.noteGapText, QStringLiteral("Melody Notes Delay (s) : {0}"),
        viewModel, VM::MelodyNoteGap);

    // Connected with the card as context, so these click handlers are dropped when the card is
    // destroyed.
    connect(p.folkDatabase, &QPushButton::clicked, this,
        [&viewModel] { viewModel.OpenFoldDatabaseDialog(); });
    Bind::Visible(*p.folkDatabase, viewModel, VM::IsFolkMode);

    Bind::Visible(*p.scaleModeField, viewModel, VM::GameModeNeedScaleControl);
    BindChoice(
        *p.scaleMode, viewModel, VM::ScaleModes,
        [](ScaleMode mode) {
            return QString::fromStdString(ScaleModeDisplayConverter::Convert(mode));
        },
        game, GameProperty::ScaleMode);

    Bind::Visible(*p.degrees, viewModel, VM::GameModeNeedScaleControl);
    BindChecked(*p.selectAll, viewModel, VM::ShouldSelectAllDegrees);
    // The list is dereferenced as a pointer to its items; each item gets its own check box, with
    // its label, selection and enabled state bound to that item.
    Bind::OneWay(*p.degrees, viewModel, VM::Degrees, [this](const auto& items) {
        // The option lists are made once and never change, so this runs once.
        for (const auto& item : *items) {
            // Parented to the widget that holds the grid, so the box belongs to the expander's
            // content from the start.
            QCheckBox* box = OptionCheckBox(degreeGrid_->parentWidget());
            Bind::OneWay(*box, *item, DegreeProperty::Label,
                [box](const std::string& label) { box->setText(QString::fromStdString(label)); });
            BindChecked(*box, *item, DegreeProperty::IsSelected);
            Bind::Enabled(*box, *item, DegreeProperty::IsEnabled);
            parts_.degreeBoxes.push_back(box);
        }
        // Laid out only after the loop, because the cell size is taken from the hints of all
        // boxes.
        FillUniformGrid(*degreeGrid_, parts_.degreeBoxes);
    });

    Bind::Visible(*p.chordQualities, viewModel, VM::IsChordQualityMode);
    // Quality boxes are bound like the degree boxes, except that no enabled binding is made for
    // them here.
    Bind::OneWay(*p.chordQualities, viewModel, VM::ChordQualities, [this](const auto& items) {
        for (const auto& item : *items) {
            QCheckBox* box = OptionCheckBox(qualityGrid_->parentWidget());
            Bind::OneWay(*box, *item, QualityProperty::Label,
                [box](const std::string& label) { box->setText(QString::fromStdString(label)); });
            BindChecked(*box, *item, QualityProperty::IsSelected);
            parts_.chordQualityBoxes.push_back(box);
        }
        FillUniformGrid(*qualityGrid_, parts_.chordQualityBoxes);
    });

    // Play and Stop call the same toggle. Play shows only while the game is not playing and Stop
    // only while it is, so the visible button names what the toggle will do.
    connect(p.play, &QPushButton::clicked, this, [&viewModel] { viewModel.TogglePlay(); });
    Bind::Visible(*p.play, game, GameProperty::IsPlaying, When::False);
    connect(p.stop, &QPushButton::clicked, this, [&viewModel] { viewModel.TogglePlay(); });
    Bind::Visible(*p.stop, game, GameProperty::IsPlaying);
}

} // namespace Sorvane
