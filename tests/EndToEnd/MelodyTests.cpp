/*
 * Plays a melody round end to end in F with the drone off: four notes, 2 s apart. The recording
 * must show each hidden note at its expected key, struck anew at its start. The answers are then
 * given on the circle with the third one wrong. The test checks that the bar fills slot by slot
 * and marks the wrong slot, that the replay shows each note for about a second with half-second
 * pauses at the right keys, and that Stop clears every slot.
 */
#include "DegreeGameTest.h"
#include "Listener.h"
#include "Music.h"

#include "Controls/MelodyBar.h"
#include "Kit/Slider.h"
#include "Models/Game.h"
#include "Support/Screenshots.h"
#include "ViewModels/MainViewModel.h"
#include "Views/MainContent.h"

#include <QLabel>

#include <algorithm>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;
using Music::SegmentOf;

class MelodyGame : public DegreeGameTest
{
protected:
    MelodyGame() { tonic_ = Key::F; }

    // Gives none both for a slot past the bar's end and for an empty slot.
    std::optional<QString> SlotLabel(std::size_t slot)
    {
        const auto& shown = Ui().Content().MelodyBar().Slots();
        return slot < shown.size() ? shown[slot].label : std::nullopt;
    }
};

TEST_F(MelodyGame, TheMelodyIsHeardAtItsCountAndGapThenAnsweredOnTheBar)
{
    constexpr int kCount = 4;
    constexpr auto kGap = 2000ms;
    Open();
    ASSERT_TRUE(Ui().ChooseMode(GameMode::Melody));
    ASSERT_TRUE(Ui().SetSwitch(*Ui().Card().playDrone, false));
    ASSERT_TRUE(Ui().ChooseTonic(tonic_));
    ASSERT_TRUE(Ui().SetSlider(*Ui().Card().noteCount, kCount));
    // The slider counts whole seconds, so 2 here has to agree with kGap.
    ASSERT_TRUE(Ui().SetSlider(*Ui().Card().noteGap, 2));
    EXPECT_EQ(Ui().Card().noteCountText->text(), QStringLiteral("Notes in melody : 4"));
    EXPECT_EQ(Ui().Card().noteGapText->text(), QStringLiteral("Melody Notes Delay (s) : 2"));
    MelodyBar& bar = Ui().Content().MelodyBar();
    EXPECT_TRUE(WaitUntil([&] { return bar.isVisible() && bar.Slots().size() == kCount; }, 2s));

    const auto started = PlayAndListen();
    ASSERT_TRUE(WaitUntil([&] { return !Watch().Melodies().empty(); }, 20s));
    ExpectCadence(started);

    // The melody, hidden: each note sounds for the whole gap and the next follows at once.
    const auto melody = Watch().Melodies().front();
    ASSERT_EQ(melody.degrees.size(), std::size_t(kCount));
    // melody.at marks the end of the melody, so the first note began 4 × 2000 ms = 8000 ms
    // earlier.
    const auto first = melody.at - kCount * kGap;
    EXPECT_TRUE(Watch().ShownSince(first).empty()) << "the melody was shown";
    // The recording starts 200 ms before the first note, which shifts envelope frames by 20: note
    // n begins at frame 20 + 200n.
    const auto sound = Sink().Between(first - 200ms, melody.at);
    const auto levels = Envelope(sound);
    for (int note = 0; note < kCount; ++note) {
        const auto from = first + note * kGap;
        const std::string& degree = melody.degrees[std::size_t(note)];
        const std::string what = "melody note " + std::to_string(note + 1) + " (" + degree + ")";
        ExpectKey(from, from + kGap, Music::KeyOf(tonic_, degree, octave_), what);
        // Struck anew at its start: louder in its first moments than just before.
        const auto frame = static_cast<std::size_t>((200ms + note * kGap) / 10ms);
        ASSERT_LT(frame + 6, levels.size());
        // Give or take 20 ms, the precision of the measured latency.
        const double before = *std::max_element(&levels[frame - 8], &levels[frame - 2]);
        const double after = *std::max_element(&levels[frame - 2], &levels[frame + 6]);
        // A rise of more than 6 dB counts as a new strike, not a held note.
        EXPECT_GT(after, before + 6) << what << " did not begin " << note * 2 << " s in";
    }

    // The answers fill the bar slot by slot; the third is wrong.
    std::vector<std::string> given;
    for (int slot = 0; slot < kCount; ++slot) {
        const std::string& asked = melody.degrees[std::size_t(slot)];
        // Five segments further round the circle is always a different degree, so only the third
        // answer is wrong.
        const int segment = slot == 2 ? (SegmentOf(asked) + 5) % 12 : SegmentOf(asked);
        given.emplace_back(Music::kDegreesByFifths[segment]);
        Ui().ClickSegment(segment);
        const QString label = QString::fromStdString(given.back());
        EXPECT_TRUE(WaitUntil([&] { return SlotLabel(std::size_t(slot)) == label; }, 2s))
            << "slot " << slot << " did not show " << given.back();
        if (slot + 1 < kCount) {
            // An empty next slot shows that each click filled exactly one slot.
            EXPECT_FALSE(SlotLabel(std::size_t(slot + 1)))
                << "slot " << slot + 1 << " filled early";
        }
    }

    // The wrong slot is marked, then the melody is played again, shown, and each slot takes the
    // right degree as its note comes.
    const auto answered = Clock::now();
    ASSERT_TRUE(WaitUntil([&] { return GameState().AnswerState() == AnswerState::Incorrect; }, 2s));
    EXPECT_TRUE(WaitUntil([&] { return bar.Slots().size() > 2 && bar.Slots()[2].wrong; }, 2s));
    const QString right = QString::fromStdString(melody.degrees[2]);
    // The wrong slot takes the right degree only once the replay reaches it, hence the longer
    // wait.
    ASSERT_TRUE(WaitUntil([&] { return SlotLabel(2) == right; }, 5s));
    EXPECT_TRUE(bar.Slots()[2].wrong);
    SaveScreenshot(Ui().Window(), QStringLiteral("e2e-melody-wide"));
    ASSERT_TRUE(WaitUntil([&] { return Watch().ShownSince(answered).size() >= kCount; }, 8s));
    // The last replayed note must have ended before its length and the pause are checked.
    ASSERT_TRUE(WaitUntil([&] { return Watch().ShownSince(answered).back().to.has_value(); }, 3s));
    const auto replay = Watch().ShownSince(answered);
    for (std::size_t note = 0; note < replay.size(); ++note) {
        const std::string& degree = melody.degrees[note];
        const std::string what = "replayed note " + std::to_string(note + 1) + " (" + degree + ")";
        EXPECT_EQ(replay[note].index, SegmentOf(degree)) << what;
        ExpectLength(replay[note], 1000ms, what);
        if (note > 0) {
            const auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(
                replay[note].from - *replay[note - 1].to);
            // 500 ms between notes, give or take 60 ms.
            EXPECT_NEAR(double(pause.count()), 500.0, 60.0) << "before " << what;
        }
        if (replay[note].to)
            ExpectKey(
                replay[note].from, *replay[note].to, Music::KeyOf(tonic_, degree, octave_), what);
    }
    EXPECT_TRUE(Ui().Stop());
    // After Stop no slot keeps a label or a wrong mark.
    EXPECT_TRUE(std::all_of(bar.Slots().begin(), bar.Slots().end(),
        [](const MelodyBarSlot& slot) { return !slot.label && !slot.wrong; }));
}

} // namespace
} // namespace Sorvane::Testing
