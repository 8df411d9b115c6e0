/*
 * Checks the change rules of GameInputControl through SpyInput, a subclass that records each hook
 * it runs. Each setter runs its hooks only when the held value changes, with answers compared by
 * object rather than by segment. A held option list redraws once per item change and only while it
 * is held. A list holding a null item is refused before anything changes. UserResponseChanged
 * fires once per new answer object. A last test binds the user's answer two ways to the fixture's
 * game.
 */
#include "Controls/GameInputControl.h"
#include "Kit/Binding.h"
#include "Models/CircleIndexResponse.h"
#include "Support/GameFixture.h"
#include "ViewModels/GameAccessors.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Sorvane {
namespace {

// An input that only records which hooks ran, in order.
class SpyInput final : public GameInputControl<std::string>
{
public:
    // Hook names in the order they ran, cleared by tests to count only the calls after it.
    std::vector<std::string> calls;

protected:
    void OnAnswerStateChanged() override { calls.push_back("OnAnswerStateChanged"); }
    void DrawFunc() override { calls.push_back("DrawFunc"); }
    void OnTonicChanged(Key previous) override
    {
        // The tonic held before the change is passed in and recorded by name.
        calls.push_back("OnTonicChanged " + std::string(ToString(previous)));
    }
};

using Items = GameInputControl<std::string>::ItemList;

// Builds a shared list with one item per label, each item built from the label given twice.
std::shared_ptr<Items> MakeItems(std::initializer_list<const char*> labels)
{
    auto items = std::make_shared<Items>();
    for (const char* label : labels)
        items->push_back(std::make_shared<MultiSelectableItem<std::string>>(label, label));
    return items;
}

struct ChangeCase
{
    const char* what;
    // Brings the input into the state the change starts from; its hook calls are not counted.
    std::function<void(SpyInput&)> arrange;
    std::function<void(SpyInput&)> change;
    std::vector<std::string> expected;

    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }
};

// One object reused across cases, so "the same answer again" really passes the same pointer.
const ModeResponsePtr kShared = CircleIndexResponse::Create(4);

class GameInputChangeTest : public ::testing::TestWithParam<ChangeCase>
{ };

TEST_P(GameInputChangeTest, RunsTheHooksOfAChangeOnlyWhenTheValueChanges)
{
    const ChangeCase& c = GetParam();
    SpyInput input;
    // Hook calls made while arranging are dropped before the change runs.
    c.arrange(input);
    input.calls.clear();
    c.change(input);
    EXPECT_EQ(input.calls, c.expected);
}

const auto kNothing = [](SpyInput&) {};

// The default answer state is Correct and the default tonic C; a changed state runs its hook
// before DrawFunc. A new answer object for the same segment 4 still redraws, while the same object
// or the user's answer redraws nothing.
INSTANTIATE_TEST_SUITE_P(Rules, GameInputChangeTest,
    ::testing::Values(ChangeCase{"answer state set to the default it has", kNothing,
                          [](SpyInput& i) { i.SetAnswerState(AnswerState::Correct); }, {}},
        ChangeCase{"answer state changed", kNothing,
            [](SpyInput& i) { i.SetAnswerState(AnswerState::Incorrect); },
            {"OnAnswerStateChanged", "DrawFunc"}},
        ChangeCase{"answer state set twice", kNothing,
            [](SpyInput& i) {
                i.SetAnswerState(AnswerState::Neutral);
                i.SetAnswerState(AnswerState::Neutral);
            },
            {"OnAnswerStateChanged", "DrawFunc"}},
        ChangeCase{"a new revealed answer naming the same segment",
            [](SpyInput& i) { i.SetGameResponse(kShared); },
            [](SpyInput& i) { i.SetGameResponse(CircleIndexResponse::Create(4)); }, {"DrawFunc"}},
        ChangeCase{"the same revealed answer again",
            [](SpyInput& i) { i.SetGameResponse(kShared); },
            [](SpyInput& i) { i.SetGameResponse(kShared); }, {}},
        ChangeCase{"the revealed answer cleared", [](SpyInput& i) { i.SetGameResponse(kShared); },
            [](SpyInput& i) { i.SetGameResponse(nullptr); }, {"DrawFunc"}},
        ChangeCase{"the user's answer", kNothing,
            [](SpyInput& i) { i.SetUserResponse(CircleIndexResponse::Create(1)); }, {}},
        ChangeCase{"the tonic", kNothing, [](SpyInput& i) { i.SetTonic(Key::Eflat); },
            {"OnTonicChanged C"}},
        ChangeCase{"the tonic it has", kNothing, [](SpyInput& i) { i.SetTonic(Key::C); }, {}},
        ChangeCase{
            "the repeat command", kNothing, [](SpyInput& i) { i.SetRepeatCommand([] {}); }, {}}));

TEST(GameInputControlTest, AnOptionChangeRedrawsOncePerChangeAndOnlyForTheListHeld)
{
    SpyInput input;
    const auto first = MakeItems({"1", "5", "2"});
    input.SetIncludedMultiSelectable(first);
    // Taking a list draws once.
    EXPECT_EQ(input.calls, std::vector<std::string>{"DrawFunc"});
    // The same list again subscribes nothing twice.
    input.SetIncludedMultiSelectable(first);

    input.calls.clear();
    (*first)[1]->SetIsSelected(false);
    (*first)[1]->SetIsSelected(false);
    (*first)[2]->SetIsEnabled(false);
    // The second identical selection change draws nothing, so three item changes give two redraws,
    // and the list set twice subscribed only once.
    EXPECT_EQ(input.calls, (std::vector<std::string>{"DrawFunc", "DrawFunc"}));

    // Another list: the first one's options no longer reach the input.
    const auto second = MakeItems({"4"});
    // The first list is dropped here, so its items stop reaching the input.
    input.SetIncludedMultiSelectable(second);
    input.calls.clear();
    (*first)[0]->SetIsSelected(false);
    EXPECT_TRUE(input.calls.empty());
    (*second)[0]->SetIsSelected(false);
    EXPECT_EQ(input.calls, std::vector<std::string>{"DrawFunc"});

    // None: nothing redrawn, nothing followed.
    input.calls.clear();
    // With no list held, nothing is redrawn or followed, and the getter reports null.
    input.SetIncludedMultiSelectable(nullptr);
    (*second)[0]->SetIsSelected(true);
    EXPECT_TRUE(input.calls.empty());
    EXPECT_EQ(input.IncludedMultiSelectable(), nullptr);
}

TEST(GameInputControlTest, OptionsMayOutliveTheInputThatFollowedThem)
{
    const auto items = MakeItems({"1", "5"});
    {
        SpyInput input;
        // The input subscribes to the items, then is destroyed while they live on.
        input.SetIncludedMultiSelectable(items);
    }
    // Would reach a destroyed input if the subscriptions outlived it.
    (*items)[0]->SetIsSelected(false);
    // Reached only if the change above did not call into the destroyed input.
    SUCCEED();
}

TEST(GameInputControlTest, AListWithAnEmptyItemIsRefusedBeforeAnythingChanges)
{
    SpyInput input;
    const auto good = MakeItems({"1"});
    input.SetIncludedMultiSelectable(good);
    auto bad = MakeItems({"5"});
    // A null item at the end of an otherwise valid list.
    bad->push_back(nullptr);
    input.calls.clear();

    // The throw leaves the previous list held and still followed.
    EXPECT_THROW(input.SetIncludedMultiSelectable(bad), std::invalid_argument);
    EXPECT_EQ(input.IncludedMultiSelectable(), good);
    (*good)[0]->SetIsSelected(false);
    // The earlier list still redraws on its item changes.
    EXPECT_EQ(input.calls, std::vector<std::string>{"DrawFunc"});
}

TEST(GameInputControlTest, TheSignalReportsEveryNewAnswerObjectAndNoRepeat)
{
    SpyInput input;
    QSignalSpy spy(&input, &GameInputControlBase::UserResponseChanged);
    const auto first = CircleIndexResponse::Create(3);
    // Five sets give three signals: the first object, a new object for the same segment 3, and
    // null; each repeat of the same pointer is skipped.
    input.SetUserResponse(first);
    input.SetUserResponse(first);
    input.SetUserResponse(CircleIndexResponse::Create(3));
    input.SetUserResponse(nullptr);
    input.SetUserResponse(nullptr);

    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).value<ModeResponsePtr>(), first);
    EXPECT_NE(spy.at(1).at(0).value<ModeResponsePtr>(), first);
    EXPECT_EQ(spy.at(2).at(0).value<ModeResponsePtr>(), nullptr);
    // A user answer runs no hooks.
    EXPECT_TRUE(input.calls.empty());
}

class GameInputBindingTest : public Testing::GameFixture
{ };

TEST_F(GameInputBindingTest, UserResponseBindsTwoWayToTheGameWithoutEcho)
{
    const auto initial = CircleIndexResponse::Create(2);
    // The game starts with an answer that binding should copy into the input.
    game.SetUserResponse(initial);
    SpyInput input;
    int reported = 0;
    QObject::connect(&input, &GameInputControlBase::UserResponseChanged, [&] { ++reported; });
    // Binds against the Game interface of the fixture's game.
    Bind::TwoWay(
        input, static_cast<Game&>(game), GameAccessors::UserResponse,
        [&input](ModeResponsePtr r) { input.SetUserResponse(std::move(r)); },
        &GameInputControlBase::UserResponseChanged);
    // The input takes the game's answer without reporting it.
    EXPECT_EQ(input.UserResponse(), initial);
    EXPECT_EQ(reported, 0);

    const auto answer = CircleIndexResponse::Create(7);
    // The input's signal carries each new answer, and then null, to the game.
    input.SetUserResponse(answer);
    EXPECT_EQ(game.UserResponse(), answer);
    input.SetUserResponse(nullptr);
    EXPECT_EQ(game.UserResponse(), nullptr);
}

} // namespace
} // namespace Sorvane
