/*
 * Builds the chord-quality answer input as one replaceable content widget: a header with the
 * repeat button and a round counter bound to the game, and a grid of answer buttons, one per
 * selected option. Build reads the options, the revealed response and the answer state, creates
 * the new widgets, and only then swaps them in for the old content. Presses come back through each
 * button's tag, which carries its ChordQuality, to sound a chord and, for the left button, set the
 * user response.
 */
#include "Controls/ChordQualityInput.h"

#include "Controls/PressableBorder.h"
#include "Kit/Binding.h"
#include "Kit/Fonts.h"
#include "Kit/StyleClass.h"
#include "Models/ChordQualityResponse.h"
#include "Models/Game.h"
#include "Models/MusicTheory.h"
#include "Models/SharedAudioDriver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

namespace Sorvane {

namespace {

constexpr int kHeaderHeight = 50;
constexpr int kRepeatWidth = 150;
constexpr int kHeaderGap = 20;
constexpr qreal kRoundsPixelSize = 30;
constexpr int kMaxColumns = 3;

// The round counter of the chord-quality mode, followed by its name like every bound property.
constexpr PropertyAccessor<Game, std::int32_t> kChordQualityModeRounds{
    "ChordQualityModeRounds", [](Game& game) { return game.ChordQualityModeRounds(); }};

// The answer buttons in equal cells, row by row, and under them the shadows the buttons cast.
class AnswerGrid final : public QWidget
{
public:
    AnswerGrid(int columns, QWidget* parent)
        : QWidget(parent)
        , columns_(columns)
    { }

    // Places each direct PressableBorder child by its index, so buttons appear in the order they
    // were created; runs after building and on every resize.
    void Arrange()
    {
        const auto buttons = findChildren<PressableBorder*>(Qt::FindDirectChildrenOnly);
        // Zero columns, as when nothing is selected, would divide by zero below.
        if (buttons.isEmpty() || columns_ <= 0)
            return;
        const int count = static_cast<int>(buttons.size());
        // Rounds up: seven buttons in three columns give three rows.
        const int rows = (count + columns_ - 1) / columns_;
        // Cell edges rounded from exact fractions, so the cells tile the grid without gaps.
        const auto edge = [](int extent, int index, int parts) {
            // With width 100 and three columns the edges fall at 0, 33, 67 and 100, giving cells
            // 33, 34 and 33 wide that end exactly at the width.
            return static_cast<int>(std::lround(static_cast<double>(extent) * index / parts));
        };
        for (int i = 0; i < count; ++i) {
            const int column = i % columns_;
            const int row = i / columns_;
            const int left = edge(width(), column, columns_);
            const int top = edge(height(), row, rows);
            buttons[i]->setGeometry(left, top, edge(width(), column + 1, columns_) - left,
                edge(height(), row + 1, rows) - top);
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        Arrange();
        QWidget::resizeEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The grid paints before its child buttons, so the shadows land beneath them.
        PressableBorder::PaintShadows(*this, painter);
    }

private:
    int columns_;
};

} // namespace

ChordQualityInput::ChordQualityInput(QWidget* parent)
    : GameInputControl<ChordQuality>(parent)
    , layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Build();
}

void ChordQualityInput::SetGame(Sorvane::Game* game)
{
    // The same game again keeps the current content; another one, or none, rebuilds so the counter
    // binds to it or stays empty.
    if (game_ == game)
        return;
    game_ = game;
    Build();
}

std::vector<PressableBorder*> ChordQualityInput::AnswerButtons() const
{
    std::vector<PressableBorder*> buttons;
    if (answerGrid_) {
        for (auto* button : answerGrid_->findChildren<PressableBorder*>(Qt::FindDirectChildrenOnly))
            buttons.push_back(button);
    }
    return buttons;
}

void ChordQualityInput::Build()
{
    // The selection as it is now, in list order.
    std::vector<const Item*> selected;
    // No option list gives no buttons and zero columns.
    if (const auto& options = IncludedMultiSelectable()) {
        for (const auto& item : *options) {
            if (item->IsSelected())
                selected.push_back(item.get());
        }
    }
    // Fewer than three selected options narrow the grid: two give two columns, none gives zero.
    const int columns = std::min(static_cast<int>(selected.size()), kMaxColumns);

    auto* content = new QWidget(this);
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto* header = new QWidget(content);
    header->setFixedHeight(kHeaderHeight);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(kHeaderGap);
    auto* repeat = new QPushButton(QStringLiteral("Repeat"), header);
    repeat->setFixedWidth(kRepeatWidth);
    StyleClass::Add(*repeat, QStringLiteral("Destructive"));
    connect(repeat, &QPushButton::clicked, this, &ChordQualityInput::OnRepeatClicked);
    auto* rounds = new QLabel(header);
    rounds->setFont(Fonts::Make(Fonts::InterfaceFamilies(), kRoundsPixelSize));
    if (game_) {
        Bind::OneWay(*rounds, *game_, kChordQualityModeRounds, [rounds](std::int32_t value) {
            // The counter shows the value over a fixed 20, as in 3/20.
            rounds->setText(Bind::Format(QStringLiteral("{0}/20"), QString::number(value)));
        });
    }
    headerRow->addWidget(repeat);
    headerRow->addWidget(rounds);

    auto* grid = new AnswerGrid(columns, content);
    // Null when nothing is revealed or the response is of another type, which leaves every button
    // unmarked.
    const auto* revealed = dynamic_cast<const ChordQualityResponse*>(GameResponse().get());
    for (const Item* option : selected) {
        auto* button = new PressableBorder(grid);
        // The tag carries the quality back to the press handler, which ignores a tag of any other
        // type.
        button->SetTag(QVariant::fromValue(option->Value()));
        StyleClass::Add(*button, AnswerButtonClass::kButton);
        if (revealed && revealed->Quality() == option->Value()) {
            if (AnswerState() == AnswerState::Correct)
                StyleClass::Add(*button, AnswerButtonClass::kCorrect);
            else if (AnswerState() == AnswerState::Incorrect)
                StyleClass::Add(*button, AnswerButtonClass::kIncorrect);
        }
        button->SetLabel(QString::fromStdString(option->Label()));
        // A rebuild inside this press only schedules the old content's deletion, so the captured
        // button is still alive when the handler runs.
        connect(button, &PressableBorder::Pressed, this,
            [this, button](Qt::MouseButtons buttons) { OnAnswerButtonPressed(*button, buttons); });
    }
    // Placed now as well as on resize, so the buttons have geometry before the grid gets its first
    // resize.
    grid->Arrange();

    rows->addWidget(header, 0, Qt::AlignHCenter);
    // Stretch 1 gives the grid all the height the fixed-height header leaves.
    rows->addWidget(grid, 1);

    // The previous content may hold the button whose press is being handled: it goes out of
    // sight now and is destroyed once control is back in the event loop.
    if (content_) {
        layout_->removeWidget(content_);
        content_->hide();
        content_->deleteLater();
    }
    content_ = content;
    answerGrid_ = grid;
    repeatButton_ = repeat;
    roundsText_ = rounds;
    columns_ = columns;
    layout_->addWidget(content);
    // A layout shows a child added to a visible widget only later, from the event loop.
    content->show();
}

void ChordQualityInput::OnAnswerButtonPressed(
    const PressableBorder& button, Qt::MouseButtons buttons)
{
    const QVariant tag = button.Tag();
    if (tag.metaType() != QMetaType::fromType<ChordQuality>())
        return;
    const auto quality = tag.value<ChordQuality>();
    SharedAudioDriver::Get().PlayChord(
        MusicTheory::BuildChord(Tonic(), Tonic(), quality, kChordOctave));
    if (buttons & Qt::LeftButton)
        SetUserResponse(ChordQualityResponse::Create(quality));
}

void ChordQualityInput::OnRepeatClicked()
{
    // Without a repeat command the button does nothing.
    if (const auto& command = RepeatCommand())
        command();
}

} // namespace Sorvane
