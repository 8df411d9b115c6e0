/*
 * Checks how MainViewModel's settings reach its game: the default values, the mode flags the views
 * read, the GameSettings member each setter changes, writes of unchanged values, random tonic and
 * octave draws, the order of notifications on a mode change, dialog requests, and the rules that
 * select and enable degree options. The degree and chord quality option lists are shared with the
 * game, so changing an option changes what the game allows. The degree rules are given as data: a
 * list of Step lambdas run against the fixture's view model, then the selected and enabled degrees
 * compared as space-separated labels.
 */
#include "Models/MusicTheory.h"
#include "Support/PropertyLog.h"
#include "Support/ScriptedRandom.h"
#include "ViewModels/MainViewModelAccessors.h"
#include "ViewModels/ViewModelFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Sorvane::Testing {
namespace {

// The twelve degrees in semitone order, written with the flat sign or #, as SelectedDegrees and
// EnabledDegrees print them.
const std::string kAllDegrees = "1 \u266D2 2 \u266D3 3 4 #4 5 \u266D6 6 \u266D7 7";
// The seven degrees the default scale keeps, which Melody mode restricts the options to.
const std::string kIonian = "1 2 3 4 5 6 7";

// The settings a new view model hands its game.
GameSettings DefaultSettings()
{
    // Read from a fresh view model, so the expectation follows whatever defaults it hands over.
    return MainViewModel().Game().Settings();
}

using MainViewModelSettingsTest = ViewModelFixture;

TEST_F(MainViewModelSettingsTest, NewViewModelHandsTheGameItsSettingsAndItsOwnOptionLists)
{
    // Every default in one string, so any changed default shows in the failure message.
    EXPECT_EQ(game.Settings().ToString(),
        "GameSettings { Mode = Freeplay, RandomTonic = False, RandomOctave = False, "
        "MelodyNoteCount = 3, PlayCadenceOnKeyChange = True, PlayDrone = True, "
        "MelodyNoteGap = 1, ResolveAfterRound = True }");
    EXPECT_EQ(vm.GameMode(), GameMode::Freeplay);
    EXPECT_TRUE(vm.ShouldSelectAllDegrees());

    EXPECT_EQ(SelectedDegrees(), kAllDegrees);
    EXPECT_EQ(EnabledDegrees(), kAllDegrees);
    std::vector<std::string> qualities;
    for (const auto& item : *vm.ChordQualities()) {
        EXPECT_EQ(item->Label(), ToString(item->Value()));
        EXPECT_TRUE(item->IsEnabled());
        if (item->IsSelected())
            qualities.push_back(item->Label());
    }
    EXPECT_EQ(vm.ChordQualities()->size(), kAllChordQualities.size());
    // Only Major and Minor start selected, though every quality is enabled.
    EXPECT_EQ(qualities, (std::vector<std::string>{"Major", "Minor"}));

    // Shared, not copied: the game reads the very options the settings card changes.
    EXPECT_EQ(game.Degrees().get(), vm.Degrees().get());
    EXPECT_EQ(game.ChordQualities().get(), vm.ChordQualities().get());
    // Deselecting the first degree through the view model's list is seen by the game at once.
    vm.Degrees()->at(0)->SetIsSelected(false);
    // With degree 1 gone, the flat second is the first allowed degree.
    EXPECT_EQ(game.AllowedDegreeStrings().front(), "\u266D2");
    EXPECT_EQ(game.Degrees().get(), vm.Degrees().get());

    // Building the view model sounds nothing.
    EXPECT_TRUE(driver.Calls().empty()) << driver.Trace();
}

// Read as the views read them, through their accessors; the flags that never change are
// checked here, in every mode.
TEST_F(MainViewModelSettingsTest, ModeFlagsFollowTheChosenMode)
{
    using A = MainViewModelAccessors;
    struct Flags
    {
        GameMode mode;
        bool melody;
        bool interactive;
        bool chordQuality;
    };
    // The flags expected in each mode; the control flags are derived from chordQuality in the loop
    // below.
    const Flags table[] = {
        {GameMode::Freeplay, false, false, false},
        {GameMode::Pocketmode, false, false, false},
        {GameMode::Interactive, false, true, false},
        {GameMode::Melody, true, false, false},
        {GameMode::Diatonics, false, true, false},
        {GameMode::ChordQuality, false, false, true},
        {GameMode::Cycle, false, false, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(ToString(row.mode));
        vm.SetGameMode(row.mode);
        // References to the accessors, each with the value it should read in this row;
        // accessor.Name() labels a failure.
        const std::pair<const PropertyAccessor<MainViewModel, bool>&, bool> flags[] = {
            {A::IsMelodyMode, row.melody},
            {A::IsInteractiveMode, row.interactive},
            {A::IsChordQualityMode, row.chordQuality},
            {A::HideCircleOfFifths, row.chordQuality},
            {A::GameModeNeedDroneControl, !row.chordQuality},
            {A::GameModeNeedOctaveControl, !row.chordQuality},
            {A::GameModeNeedScaleControl, !row.chordQuality},
            {A::GameModeNeedTonicControl, true},
            {A::IsFolkMode, false},
            {A::IsWasm, false},
        };
        for (const auto& [accessor, expected] : flags)
            EXPECT_EQ(accessor.Read(vm), expected) << accessor.Name();
        // Strict scale adherence holds only in Melody and Diatonics.
        EXPECT_EQ(vm.ActiveGameModeNeedStrictScaleDegreeAdherence(),
            row.mode == GameMode::Melody || row.mode == GameMode::Diatonics);
    }
    // The tonic choices run in semitones from C, not around the circle of fifths.
    EXPECT_EQ(MainViewModel::Tonics()[1], Key::Dflat);
    // Tonics returns the chromatic key table itself, not a copy of it.
    EXPECT_EQ(&MainViewModel::Tonics(), &MusicTheory::ChromaticKeys);
}

TEST_F(MainViewModelSettingsTest, EverySettingReachesTheGameInItsOwnMember)
{
    struct Case
    {
        const char* name;
        std::function<void(MainViewModel&)> change;
        std::function<void(GameSettings&)> expect;
    };
    // Each case changes one setting and names the one member of the defaults it should alter.
    const Case cases[] = {
        {"MelodyNoteCount", [](auto& m) { m.SetMelodyNoteCount(5); },
            [](auto& s) { s.MelodyNoteCount = 5; }},
        {"MelodyNoteGap", [](auto& m) { m.SetMelodyNoteGap(3); },
            [](auto& s) { s.MelodyNoteGap = 3; }},
        {"GameMode", [](auto& m) { m.SetGameMode(GameMode::Cycle); },
            [](auto& s) { s.Mode = GameMode::Cycle; }},
        {"PlayCadenceOnKeyChange", [](auto& m) { m.SetPlayCadenceOnKeyChange(false); },
            [](auto& s) { s.PlayCadenceOnKeyChange = false; }},
        {"ResolveAfterRound", [](auto& m) { m.SetResolveAfterRound(false); },
            [](auto& s) { s.ResolveAfterRound = false; }},
        {"PlayDrone", [](auto& m) { m.SetPlayDrone(false); }, [](auto& s) { s.PlayDrone = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh view model per case, so no earlier change carries over.
        MainViewModel fresh;
        c.change(fresh);
        auto expected = DefaultSettings();
        c.expect(expected);
        // Comparing whole settings also catches a setter that alters some other member.
        EXPECT_EQ(fresh.Game().Settings(), expected) << fresh.Game().Settings().ToString();
    }
}

TEST_F(MainViewModelSettingsTest, WritingTheCurrentValueRaisesNothingAndPushesNothing)
{
    // With the drone setting off every push silences the drone channel, which makes a push
    // visible on the driver.
    vm.SetPlayDrone(false);
    driver.Clear();
    // Installed with no draws scripted, so none of the writes below should draw.
    ScriptedRandom random;
    // Records every notification the view model raises from here on.
    PropertyLog log(vm);

    // Each value written below is the one already held: the defaults, and drone off from above.
    vm.SetShouldSelectAllDegrees(true);
    vm.SetMelodyNoteCount(3);
    vm.SetMelodyNoteGap(1);
    vm.SetGameMode(GameMode::Freeplay);
    vm.SetUseRandomTonic(false);
    vm.SetUseRandomOctave(false);
    vm.SetPlayCadenceOnKeyChange(true);
    vm.SetResolveAfterRound(true);
    vm.SetPlayDrone(false);
    EXPECT_TRUE(log.Empty());
    EXPECT_TRUE(driver.Calls().empty()) << driver.Trace();

    // Interactive differs from Freeplay, so the settings are pushed and the drone channel is
    // silenced.
    vm.SetGameMode(GameMode::Interactive);
    EXPECT_EQ(driver.Trace(), "0 StopDrone") << "a real change pushes the settings";
}

TEST_F(MainViewModelSettingsTest, RandomTonicAndOctaveAreDrawnWhenSwitchedOnAfterThePush)
{
    // One scripted tonic draw and one scripted octave draw, used in that order.
    ScriptedRandom random{{12, 7}, {3, 0}};
    // Which random settings the game had been handed when each change came.
    PropertyLog log(game, [this](std::string_view) {
        const auto& settings = game.Settings();
        return std::string(settings.RandomTonic ? " T" : " -")
            + (settings.RandomOctave ? "O" : "-");
    });

    vm.SetUseRandomTonic(true);
    vm.SetUseRandomOctave(true);
    EXPECT_EQ(game.Tonic(), Key::G) << "entry 7 of the keys in semitone order";
    EXPECT_EQ(game.Octave(), 3);
    // Tonic changed after RandomTonic had been pushed, and Octave after RandomOctave, so each draw
    // comes after its push.
    EXPECT_EQ(log.Changed(), (std::vector<std::string>{"Tonic T-", "Octave TO"}));
    // Exactly the two scripted draws were used.
    EXPECT_TRUE(random.Exhausted());

    // Switching on again draws nothing (the script has no more draws); off only pushes.
    vm.SetUseRandomTonic(true);
    vm.SetUseRandomTonic(false);
    vm.SetUseRandomOctave(false);
    EXPECT_EQ(game.Tonic(), Key::G);
    EXPECT_EQ(game.Octave(), 3);
    // With both flags off again, the settings equal the defaults.
    EXPECT_EQ(game.Settings(), DefaultSettings());
}

TEST_F(MainViewModelSettingsTest, RandomDrawOutsideTheTableFailsAndChangesNothing)
{
    // The tonic draw is 12 where the table holds 12 keys, and the octave draw is negative.
    ScriptedRandom random{{12, 12}, {3, -1}};
    EXPECT_THROW(vm.SetRandomTonicManual(), std::out_of_range);
    EXPECT_THROW(vm.SetRandomOctaveManual(), std::out_of_range);
    // A failed draw leaves the previous tonic and octave.
    EXPECT_EQ(game.Tonic(), Key::C);
    EXPECT_EQ(game.Octave(), 4);
}

TEST_F(MainViewModelSettingsTest, ModeChangeToMelodyNotifiesInTheOrderTheViewsRelyOn)
{
    // The view model's notifications with the mode the game had been handed by then, and the
    // options' changes with the value they changed to.
    PropertyLog log;
    // Each view model entry notes the mode the game holds by then, which tells whether the
    // settings had been pushed before that notification.
    log.Watch(vm,
        [this](std::string_view) { return " @" + std::string(ToString(game.Settings().Mode)); });
    for (const auto& item : *vm.Degrees())
        log.Watch(
            *item,
            [item = item.get()](std::string_view property) {
                const bool value =
                    property == "IsSelected" ? item->IsSelected() : item->IsEnabled();
                return " " + item->Label() + (value ? " on" : " off");
            },
            PropertyLog::Kinds::ChangedOnly);

    vm.SetGameMode(GameMode::Melody);

    // Changing comes while the game still holds Freeplay; every flag changes after the push; the
    // five degrees outside the scale are all deselected before any is disabled; GameMode's own
    // changed event comes last.
    const std::vector<std::string> expected{
        "changing GameMode @Freeplay",
        "changed IsMelodyMode @Melody",
        "changed IsInteractiveMode @Melody",
        "changed IsFolkMode @Melody",
        "changed IsChordQualityMode @Melody",
        "changed HideCircleOfFifths @Melody",
        "changed GameModeNeedDroneControl @Melody",
        "changed GameModeNeedOctaveControl @Melody",
        "changed GameModeNeedScaleControl @Melody",
        "changed GameModeNeedTonicControl @Melody",
        "changed IsSelected \u266D2 off",
        "changed IsSelected \u266D3 off",
        "changed IsSelected #4 off",
        "changed IsSelected \u266D6 off",
        "changed IsSelected \u266D7 off",
        "changed IsEnabled \u266D2 off",
        "changed IsEnabled \u266D3 off",
        "changed IsEnabled #4 off",
        "changed IsEnabled \u266D6 off",
        "changed IsEnabled \u266D7 off",
        "changed GameMode @Melody",
    };
    EXPECT_EQ(log.Entries(), expected);
}

TEST_F(MainViewModelSettingsTest, DialogRequestsReachTheHostOnlyOnceItIsSet)
{
    struct RecordingHost final : IDialogHost
    {
        void Show(const std::any& content, MainViewModel& dataContext) override
        {
            shown.push_back({std::any_cast<std::shared_ptr<const int>>(content), &dataContext});
        }
        std::vector<std::pair<std::shared_ptr<const int>, MainViewModel*>> shown;
    } host;
    const auto content = std::make_shared<const int>(20);

    // No host yet: the request is dropped, not held until a host is set.
    vm.GameDialogNeeded(DialogRequestedEventArgs(content));
    vm.SetDialogHost(&host);
    vm.GameDialogNeeded(DialogRequestedEventArgs(content));

    ASSERT_EQ(host.shown.size(), 1u) << "the request before the host was set is dropped";
    EXPECT_EQ(host.shown[0].first, content);
    EXPECT_EQ(host.shown[0].second, &vm);
}

// The degree rules: a sequence of changes, and which options end selected and enabled.
using Step = std::function<void(MainViewModel&, TaskScope&)>;

// Each Step makes one user change on the view model; only Toggle uses the task scope.
Step Mode(GameMode mode)
{
    return [mode](MainViewModel& vm, TaskScope&) { vm.SetGameMode(mode); };
}
Step Scale(ScaleMode mode)
{
    return [mode](MainViewModel& vm, TaskScope&) { vm.Game().SetScaleMode(mode); };
}
// Deselects by label, whatever the option's enabled state.
Step Deselect(std::string label)
{
    return [label](MainViewModel& vm, TaskScope&) {
        for (const auto& item : *vm.Degrees()) {
            if (item->Label() == label)
                item->SetIsSelected(false);
        }
    };
}
// As the statistics dialog's "Play Weaknesses" does, whether the option is enabled or not.
Step Select(std::string label)
{
    return [label](MainViewModel& vm, TaskScope&) {
        for (const auto& item : *vm.Degrees()) {
            if (item->Label() == label)
                item->SetIsSelected(true);
        }
    };
}
Step SelectAll(bool checked)
{
    return [checked](MainViewModel& vm, TaskScope&) { vm.SetShouldSelectAllDegrees(checked); };
}
Step Tonic(Key key)
{
    return [key](MainViewModel& vm, TaskScope&) { vm.Game().SetTonic(key); };
}
// Play or Stop, as the button does it.
Step Toggle()
{
    // The task that starts or stops the game is detached into the fixture's task scope rather than
    // awaited.
    return [](MainViewModel& vm, TaskScope& tasks) { vm.Game().TogglePlay().Detach(tasks); };
}

// The steps run in order; selected and enabled are the expected label lists, in semitone order.
struct DegreeRuleCase
{
    std::string name;
    std::vector<Step> steps;
    std::string selected;
    std::string enabled;
};

// Prints only the name, so a failure shows which case ran.
void PrintTo(const DegreeRuleCase& rule, std::ostream* out)
{
    *out << rule.name;
}

class DegreeRuleTest : public ViewModelFixture, public ::testing::WithParamInterface<DegreeRuleCase>
{ };

TEST_P(DegreeRuleTest, LeavesTheExpectedDegreesSelectedAndEnabled)
{
    // The fixture's task scope is handed to every step.
    for (const auto& step : GetParam().steps)
        step(vm, tasks);
    EXPECT_EQ(SelectedDegrees(), GetParam().selected);
    EXPECT_EQ(EnabledDegrees(), GetParam().enabled);
}

// Degree lists of the other scale modes, in the same semitone order as kAllDegrees.
const std::string kDorian = "1 2 \u266D3 4 5 6 \u266D7";
const std::string kPhrygian = "1 \u266D2 \u266D3 4 5 \u266D6 \u266D7";
const std::string kLydian = "1 2 3 #4 5 6 7";
const std::string kAeolian = "1 2 \u266D3 4 5 \u266D6 \u266D7";
const std::string kLocrian = "1 \u266D2 \u266D3 4 #4 \u266D6 \u266D7";

// Freeplay and Interactive keep every degree enabled, and a scale change there reselects exactly
// the scale; Melody and Diatonics confine both selection and enabling to the scale; a running
// Melody game keeps that confinement under other modes, even after it stops, until the next mode
// change; Select All, checked or unchecked, selects every enabled degree. Each case is named by
// its name field.
INSTANTIATE_TEST_SUITE_P(MainViewModel, DegreeRuleTest,
    ::testing::Values(
        DegreeRuleCase{"MelodyKeepsOnlyTheScale", {Mode(GameMode::Melody)}, kIonian, kIonian},
        DegreeRuleCase{"FreeplayAfterMelodyEnablesAllButKeepsTheSelection",
            {Mode(GameMode::Melody), Mode(GameMode::Freeplay)}, kIonian, kAllDegrees},
        DegreeRuleCase{"DiatonicsFollowsTheScaleMode",
            {Mode(GameMode::Diatonics), Scale(ScaleMode::Dorian)}, kDorian, kDorian},
        DegreeRuleCase{"DiatonicsTakesTheScaleModeChosenBefore",
            {Scale(ScaleMode::Aeolian), Mode(GameMode::Diatonics)}, kAeolian, kAeolian},
        DegreeRuleCase{"FreeplayScaleChangeReselectsExactlyTheScale",
            {Deselect("1"), Scale(ScaleMode::Lydian)}, kLydian, kAllDegrees},
        DegreeRuleCase{"InteractiveIsNotStrict",
            {Mode(GameMode::Interactive), Scale(ScaleMode::Locrian)}, kLocrian, kAllDegrees},
        DegreeRuleCase{"OtherGameChangesLeaveTheDegrees", {Deselect("1"), Tonic(Key::E)},
            "\u266D2 2 \u266D3 3 4 #4 5 \u266D6 6 \u266D7 7", kAllDegrees},
        DegreeRuleCase{"RunningMelodyGameStaysStrictUnderAnotherMode",
            {Mode(GameMode::Melody), Toggle(), Mode(GameMode::Interactive)}, kIonian, kIonian},
        DegreeRuleCase{"RunningMelodyGameRestrictsAScaleChangeUnderAnotherMode",
            {Mode(GameMode::Melody), Toggle(), Mode(GameMode::Interactive),
                Scale(ScaleMode::Phrygian)},
            kPhrygian, kPhrygian},
        DegreeRuleCase{"ModeChangeUnderARunningMelodyGameDeselectsOutsideTheScale",
            {Mode(GameMode::Melody), Toggle(), Select("\u266D2"), Mode(GameMode::Cycle)}, kIonian,
            kIonian},
        DegreeRuleCase{"StoppingTheGameLiftsNothing",
            {Mode(GameMode::Melody), Toggle(), Mode(GameMode::Interactive), Toggle()}, kIonian,
            kIonian},
        DegreeRuleCase{"NextModeChangeAfterTheGameLiftsTheRestriction",
            {Mode(GameMode::Melody), Toggle(), Mode(GameMode::Interactive), Toggle(),
                Mode(GameMode::Cycle)},
            kIonian, kAllDegrees},
        DegreeRuleCase{"UncheckingSelectAllSelectsEverything",
            {Deselect("1"), Deselect("\u266D2"), SelectAll(false)}, kAllDegrees, kAllDegrees},
        DegreeRuleCase{"CheckingSelectAllAgainSelectsEverything",
            {SelectAll(false), Deselect("2"), SelectAll(true)}, kAllDegrees, kAllDegrees},
        DegreeRuleCase{"SelectAllSelectsOnlyTheEnabled",
            {Mode(GameMode::Melody), Deselect("3"), SelectAll(false)}, kIonian, kIonian}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Sorvane::Testing
