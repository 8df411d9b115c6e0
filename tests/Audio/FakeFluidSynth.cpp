/*
 * Implements the fake FluidSynth as a set of captureless lambdas that share one process-wide
 * State. Each call appends a formatted line to the state's log, naming handles by comparing them
 * with the addresses of three static chars. The creation functions return null instead of a handle
 * when the state's failure matches them. Reset replaces the whole State, so the log, the failure
 * and the SoundFont counter start over together.
 */
#include "FakeFluidSynth.h"

#include <sstream>

namespace Sorvane::Testing {
namespace {

// Everything the fake remembers between calls. The lambdas cannot capture anything, so they reach
// this through TheState().
struct State
{
    std::vector<std::string> log;
    FakeFluidSynth::Failure failure = FakeFluidSynth::Failure::None;
    // The id the next sfload returns, starting at 1 to match the header's promise.
    int nextSoundFontId = 1;
};

State& TheState()
{
    // A function-local static is built on first use, so the lambdas can be called at any time
    // without depending on initialisation order.
    static State state;
    return state;
}

// Distinct addresses to hand out as the three handles.
char settingsObject;
char synthObject;
char driverObject;

// The fake only compares these pointers and never reads through them, so the char objects merely
// supply three different addresses.
auto* const kSettings = reinterpret_cast<fluid_settings_t*>(&settingsObject);
auto* const kSynth = reinterpret_cast<fluid_synth_t*>(&synthObject);
auto* const kDriver = reinterpret_cast<fluid_audio_driver_t*>(&driverObject);

// Handles that match none of the three, including null, print as "?", so a log line shows when a
// wrong handle was passed.
std::string Name(const void* handle)
{
    if (handle == kSettings)
        return "S";
    if (handle == kSynth)
        return "Y";
    if (handle == kDriver)
        return "D";
    return "?";
}

// Joins the function name and each argument with single spaces. For example
// Record("fluid_synth_noteon", "Y", 0, 60, 127) gives "fluid_synth_noteon Y 0 60 127". Doubles and
// floats use the stream's default formatting, so a gain of 2.0 prints as "2".
template <typename... Args>
void Record(const char* function, const Args&... args)
{
    std::ostringstream line;
    line << function;
    ((line << ' ' << args), ...);
    TheState().log.push_back(line.str());
}

} // namespace

FluidSynthFunctions FakeFluidSynth::Functions()
{
    return {
        .new_fluid_settings =
            []() {
                Record("new_fluid_settings");
                // Settings creation still logs before it fails, so the tests see the attempted
                // call as the last "new_" line.
                return TheState().failure == Failure::Settings ? nullptr : kSettings;
            },
        .delete_fluid_settings =
            [](fluid_settings_t* s) { Record("delete_fluid_settings", Name(s)); },
        .fluid_settings_setstr =
            [](fluid_settings_t* s, const char* name, const char* value) {
                Record("fluid_settings_setstr", Name(s), name, value);
                return 0;
            },
        .fluid_settings_setint =
            [](fluid_settings_t* s, const char* name, int value) {
                Record("fluid_settings_setint", Name(s), name, value);
                return 0;
            },
        .fluid_settings_setnum =
            [](fluid_settings_t* s, const char* name, double value) {
                Record("fluid_settings_setnum", Name(s), name, value);
                return 0;
            },
        .new_fluid_synth =
            [](fluid_settings_t* s) {
                Record("new_fluid_synth", Name(s));
                // Each new synthesiser restarts the ids, so the first font loaded into any
                // synthesiser gets id 1.
                TheState().nextSoundFontId = 1;
                return TheState().failure == Failure::Synthesiser ? nullptr : kSynth;
            },
        .delete_fluid_synth = [](fluid_synth_t* y) { Record("delete_fluid_synth", Name(y)); },
        .fluid_synth_sfload =
            [](fluid_synth_t* y, const char* file, int reset) {
                Record("fluid_synth_sfload", Name(y), file, reset);
                // Post-increment returns the current id. The first load returns 1, the second 2,
                // which the program_select lines in the order test reflect.
                return TheState().nextSoundFontId++;
            },
        .fluid_synth_noteon =
            [](fluid_synth_t* y, int channel, int key, int velocity) {
                Record("fluid_synth_noteon", Name(y), channel, key, velocity);
                return 0;
            },
        .fluid_synth_noteoff =
            [](fluid_synth_t* y, int channel, int key) {
                Record("fluid_synth_noteoff", Name(y), channel, key);
                return 0;
            },
        .fluid_synth_program_select =
            [](fluid_synth_t* y, int channel, int id, int bank, int preset) {
                Record("fluid_synth_program_select", Name(y), channel, id, bank, preset);
                return 0;
            },
        .new_fluid_audio_driver =
            [](fluid_settings_t* s, fluid_synth_t* y) {
                Record("new_fluid_audio_driver", Name(s), Name(y));
                return TheState().failure == Failure::AudioDriver ? nullptr : kDriver;
            },
        .delete_fluid_audio_driver =
            [](fluid_audio_driver_t* d) { Record("delete_fluid_audio_driver", Name(d)); },
        .fluid_synth_all_notes_off =
            [](fluid_synth_t* y, int channel) {
                Record("fluid_synth_all_notes_off", Name(y), channel);
                return 0;
            },
        .fluid_synth_set_gain = [](fluid_synth_t* y,
                                    float gain) { Record("fluid_synth_set_gain", Name(y), gain); },
    };
}

void FakeFluidSynth::Reset()
{
    TheState() = State{};
}

void FakeFluidSynth::FailToCreate(Failure failure)
{
    TheState().failure = failure;
}

const std::vector<std::string>& FakeFluidSynth::Log()
{
    return TheState().log;
}

} // namespace Sorvane::Testing
