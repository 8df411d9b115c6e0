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

constexpr qreal kValueTextSize = 15;
constexpr qreal kCheckBoxTextSize = 20;
constexpr qreal kResizerTextSize = 15;
constexpr int kItemsIndent = 28;
constexpr int kItemsColumnSpacing = 20;
const QMargins kItemMargins(0, 2, 0, 2);

QLabel* ValueText(QWidget* parent)
{
    auto* text = new QLabel(parent);
    text->setFont(Fonts::Make(Fonts::InterfaceFamilies(), kValueTextSize, 600));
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
    const int side =
        std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    QSize cell;
    for (QCheckBox* box : boxes)
        cell = cell.expandedTo(box->sizeHint());
    // Equally high, so the boxes of a row line up although a label with a flat sign is drawn
    // with a taller fallback face.
    for (QCheckBox* box : boxes)
        box->setFixedHeight(cell.height());
    cell = cell.grownBy(kItemMargins);
    grid.setHorizontalSpacing(kItemsColumnSpacing);
    grid.setVerticalSpacing(0);
    for (int i = 0; i < count; ++i)
        grid.addItem(new InsetItem(boxes[i], kItemMargins), i / side, i % side);
    for (int column = 0; column < side; ++column) {
        grid.setColumnStretch(column, 1);
        grid.setColumnMinimumWidth(column, cell.width());
    }
    for (int row = 0; row < side; ++row)
        grid.setRowMinimumHeight(row, cell.height());
}

template <typename Item>
QCheckBox* ItemCheckBox(const Item&, QWidget* parent)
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
    combo.setCurrentIndex(combo.findData(static_cast<int>(value)));
}

template <typename Enum>
Enum ValueAt(const ComboBox& combo, int index)
{
    return static_cast<Enum>(combo.itemData(index).toInt());
}

} // namespace

SettingsCard::SettingsCard(MainViewModel& viewModel, QWidget* parent)
    : Card(parent)
{
    setObjectName(QStringLiteral("Card"));
    setMaximumWidth(kMaximumWidth);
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
    tonicGrid->addItem(new InsetItem(p.randomTonic, QMargins(10, 30, 10, 0)), 0, 1);
    tonicGrid->setColumnStretch(0, 1);
    stack->addWidget(p.tonicRow);

    p.playDrone = MakeSwitch(QStringLiteral("Play Drone"), content);
    stack->addItem(new InsetItem(p.playDrone, QMargins(4, 0, 0, 0)));

    p.volumeBlock = new QWidget(content);
    QVBoxLayout* volumeColumn = Column(p.volumeBlock);
    p.volumeText = ValueText(p.volumeBlock);
    volumeColumn->addWidget(p.volumeText);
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
    p.noteCount = MakeSlider(2, 5, 1);
    melodyColumn->addWidget(
        new Field(QStringLiteral("Notes in melody"), p.noteCount, p.melodyBlock));
    p.noteGapText = ValueText(p.melodyBlock);
    melodyColumn->addWidget(p.noteGapText);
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

    const QFont checkBoxFont = Fonts::Make(Fonts::InterfaceFamilies(), kCheckBoxTextSize);
    p.degrees = new Expander(QStringLiteral("Included Scale Degrees"), content);
    auto* degreesContent = new QWidget;
    QVBoxLayout* degreesColumn = Column(degreesContent);
    auto* selectAllRow = new QGridLayout;
    p.selectAll = new QCheckBox(QStringLiteral("Select All"), degreesContent);
    p.selectAll->setFont(checkBoxFont);
    selectAllRow->addWidget(p.selectAll, 0, 0);
    selectAllRow->setColumnStretch(0, 1);
    selectAllRow->setColumnStretch(1, 1);
    degreesColumn->addLayout(selectAllRow);
    auto* degreeGrid = new QGridLayout;
    degreeGrid->setContentsMargins(kItemsIndent, 0, 0, 0);
    degreesColumn->addLayout(degreeGrid);
    p.degrees->SetContent(degreesContent);
    stack->addWidget(p.degrees);

    p.chordQualities = new Expander(QStringLiteral("Included Chord Qualities"), content);
    auto* qualitiesContent = new QWidget;
    QVBoxLayout* qualitiesColumn = Column(qualitiesContent);
    auto* qualityGrid = new QGridLayout;
    qualityGrid->setContentsMargins(kItemsIndent, 0, 0, 0);
    qualitiesColumn->addLayout(qualityGrid);
    p.chordQualities->SetContent(qualitiesContent);
    stack->addWidget(p.chordQualities);

    p.play = MakeButton(QStringLiteral("Play"), QStringLiteral("Primary"), content);
    stack->addWidget(p.play);
    p.stop = MakeButton(QStringLiteral("Stop"), QStringLiteral("Secondary"), content);
    stack->addWidget(p.stop);
    // Controls keep their natural heights; what is left of a tall card stays below them.
    stack->addStretch(1);

    // The option check boxes are made with the bindings, which know the options.
    degreeGrid->setObjectName(QStringLiteral("DegreeGrid"));
    qualityGrid->setObjectName(QStringLiteral("ChordQualityGrid"));
    return content;
}

void SettingsCard::BindTo(MainViewModel& viewModel)
{
    using Bind::When;
    Game& game = viewModel.Game();
    Parts& p = parts_;

    Bind::Visible(*p.webText, viewModel, VM::IsWasm);

    ComboBox& modes = *p.gameMode;
    Bind::OneWay(modes, viewModel, VM::GameModes, [&modes](const auto& values) {
        FillCombo(modes, values, [](GameMode mode) {
            return QString::fromStdString(GameModeDisplayConverter::Convert(mode));
        });
    });
    Bind::TwoWay(
        modes, viewModel, VM::GameMode, [&modes](GameMode mode) { Select(modes, mode); },
        &QComboBox::currentIndexChanged,
        [&modes](int index) { return ValueAt<GameMode>(modes, index); });

    Bind::Visible(*p.tonicRow, viewModel, VM::GameModeNeedTonicControl);
    ComboBox& tonics = *p.tonic;
    Bind::Enabled(tonics, viewModel, VM::UseRandomTonic, When::False);
    Bind::OneWay(tonics, viewModel, VM::Tonics, [&tonics](const auto& values) {
        FillCombo(tonics, values, [](Key key) {
            return QString::fromStdString(TonicDisplayConverter::Convert(key).value_or(""));
        });
    });
    Bind::TwoWay(
        tonics, game, GameProperty::Tonic, [&tonics](Key key) { Select(tonics, key); },
        &QComboBox::currentIndexChanged,
        [&tonics](int index) { return ValueAt<Key>(tonics, index); });
    Bind::TwoWay(
        *p.randomTonic, viewModel, VM::UseRandomTonic,
        [toggle = p.randomTonic](bool on) { toggle->setChecked(on); }, &QAbstractButton::toggled);

    Bind::TwoWay(
        *p.playDrone, viewModel, VM::PlayDrone,
        [toggle = p.playDrone](bool on) { toggle->setChecked(on); }, &QAbstractButton::toggled);
    Bind::Visible(*p.playDrone, viewModel, VM::GameModeNeedDroneControl);

    Bind::Visible(*p.volumeBlock, viewModel, VM::GameModeNeedDroneControl);
    Bind::OneWay(*p.volumeText, game, GameProperty::DroneVolume, [text = p.volumeText](int value) {
        text->setText(Bind::Format(QStringLiteral("Drone Volume : {0}%"), QString::number(value)));
    });
    Bind::TwoWay(
        *p.volume, game, GameProperty::DroneVolume,
        [slider = p.volume](int value) { slider->setValue(value); },
        &QAbstractSlider::valueChanged);

    Bind::TwoWay(
        *p.cadence, viewModel, VM::PlayCadenceOnKeyChange,
        [toggle = p.cadence](bool on) { toggle->setChecked(on); }, &QAbstractButton::toggled);
    Bind::Visible(*p.cadence, viewModel, VM::GameModeNeedTonicControl);
    Bind::TwoWay(
        *p.resolution, viewModel, VM::ResolveAfterRound,
        [toggle = p.resolution](bool on) { toggle->setChecked(on); }, &QAbstractButton::toggled);
    Bind::Visible(*p.resolution, viewModel, VM::IsInteractiveMode);

    Bind::Visible(*p.octaveBlock, viewModel, VM::GameModeNeedOctaveControl);
    Bind::OneWay(*p.octaveText, game, GameProperty::Octave, [text = p.octaveText](int value) {
        text->setText(Bind::Format(QStringLiteral("Octave : {0}"), QString::number(value)));
    });
    Bind::Enabled(*p.octave, viewModel, VM::UseRandomOctave, When::False);
    Bind::TwoWay(
        *p.octave, game, GameProperty::Octave,
        [slider = p.octave](int value) { slider->setValue(value); },
        &QAbstractSlider::valueChanged);
    Bind::TwoWay(
        *p.randomOctave, viewModel, VM::UseRandomOctave,
        [toggle = p.randomOctave](bool on) { toggle->setChecked(on); }, &QAbstractButton::toggled);

    Bind::Visible(*p.melodyBlock, viewModel, VM::IsMelodyMode);
    Bind::OneWay(
        *p.noteCountText, viewModel, VM::MelodyNoteCount, [text = p.noteCountText](int value) {
            text->setText(
                Bind::Format(QStringLiteral("Notes in melody : {0}"), QString::number(value)));
        });
    Bind::TwoWay(
        *p.noteCount, viewModel, VM::MelodyNoteCount,
        [slider = p.noteCount](int value) { slider->setValue(value); },
        &QAbstractSlider::valueChanged);
    Bind::OneWay(*p.noteGapText, viewModel, VM::MelodyNoteGap, [text = p.noteGapText](int value) {
        text->setText(
            Bind::Format(QStringLiteral("Melody Notes Delay (s) : {0}"), QString::number(value)));
    });
    Bind::TwoWay(
        *p.noteGap, viewModel, VM::MelodyNoteGap,
        [slider = p.noteGap](int value) { slider->setValue(value); },
        &QAbstractSlider::valueChanged);

    connect(p.folkDatabase, &QPushButton::clicked, this,
        [&viewModel] { viewModel.OpenFoldDatabaseDialog(); });
    Bind::Visible(*p.folkDatabase, viewModel, VM::IsFolkMode);

    Bind::Visible(*p.scaleModeField, viewModel, VM::GameModeNeedScaleControl);
    ComboBox& scales = *p.scaleMode;
    Bind::OneWay(scales, viewModel, VM::ScaleModes, [&scales](const auto& values) {
        FillCombo(scales, values, [](ScaleMode mode) {
            return QString::fromStdString(ScaleModeDisplayConverter::Convert(mode));
        });
    });
    Bind::TwoWay(
        scales, game, GameProperty::ScaleMode, [&scales](ScaleMode mode) { Select(scales, mode); },
        &QComboBox::currentIndexChanged,
        [&scales](int index) { return ValueAt<ScaleMode>(scales, index); });

    Bind::Visible(*p.degrees, viewModel, VM::GameModeNeedScaleControl);
    Bind::TwoWay(
        *p.selectAll, viewModel, VM::ShouldSelectAllDegrees,
        [box = p.selectAll](bool on) { box->setChecked(on); }, &QAbstractButton::toggled);
    auto* degreeGrid = p.degrees->Content()->findChild<QGridLayout*>(QStringLiteral("DegreeGrid"));
    Bind::OneWay(*p.degrees, viewModel, VM::Degrees, [this, degreeGrid](const auto& items) {
        // The option lists are made once and never change, so this runs once.
        for (const auto& item : *items) {
            QCheckBox* box = ItemCheckBox(*item, degreeGrid->parentWidget());
            Bind::OneWay(*box, *item, DegreeProperty::Label,
                [box](const std::string& label) { box->setText(QString::fromStdString(label)); });
            Bind::TwoWay(
                *box, *item, DegreeProperty::IsSelected, [box](bool on) { box->setChecked(on); },
                &QAbstractButton::toggled);
            Bind::Enabled(*box, *item, DegreeProperty::IsEnabled);
            parts_.degreeBoxes.push_back(box);
        }
        FillUniformGrid(*degreeGrid, parts_.degreeBoxes);
    });

    Bind::Visible(*p.chordQualities, viewModel, VM::IsChordQualityMode);
    auto* qualityGrid =
        p.chordQualities->Content()->findChild<QGridLayout*>(QStringLiteral("ChordQualityGrid"));
    Bind::OneWay(
        *p.chordQualities, viewModel, VM::ChordQualities, [this, qualityGrid](const auto& items) {
            for (const auto& item : *items) {
                QCheckBox* box = ItemCheckBox(*item, qualityGrid->parentWidget());
                Bind::OneWay(*box, *item, QualityProperty::Label, [box](const std::string& label) {
                    box->setText(QString::fromStdString(label));
                });
                Bind::TwoWay(
                    *box, *item, QualityProperty::IsSelected,
                    [box](bool on) { box->setChecked(on); }, &QAbstractButton::toggled);
                parts_.chordQualityBoxes.push_back(box);
            }
            FillUniformGrid(*qualityGrid, parts_.chordQualityBoxes);
        });

    connect(p.play, &QPushButton::clicked, this, [&viewModel] { viewModel.TogglePlay(); });
    Bind::Visible(*p.play, game, GameProperty::IsPlaying, When::False);
    connect(p.stop, &QPushButton::clicked, this, [&viewModel] { viewModel.TogglePlay(); });
    Bind::Visible(*p.stop, game, GameProperty::IsPlaying);
}

} // namespace Sorvane
