/*
 * Serves every process-wide draw from one mutex-guarded state: a 64-bit Mersenne twister, or the
 * source a ScopedOverride has installed, which takes its place while it lives. Overrides nest,
 * each restoring the one before it when destroyed.
 */
#include "Platform/SharedRandom.h"

#include <mutex>
#include <random>
#include <stdexcept>
#include <utility>

namespace Sorvane {

namespace {

class EngineSource final : public RandomSource
{
public:
    int Next(int maxExclusive) override
    {
        // Bounds 0 and 1 both give 0 without touching the engine, so the distribution's range is
        // never empty.
        if (maxExclusive <= 1)
            return 0;
        return std::uniform_int_distribution<int>(0, maxExclusive - 1)(engine_);
    }

    void Seed(std::uint64_t seed) { engine_.seed(seed); }

private:
    // Seeded from the system's random device until Seed replaces the state; an override leaves
    // this engine untouched.
    std::mt19937_64 engine_{std::random_device{}()};
};

struct Shared
{
    std::mutex mutex;
    EngineSource engine;
    RandomSource* override = nullptr;
};

Shared& TheShared()
{
    static Shared shared;
    return shared;
}

} // namespace

int SharedRandom::Next(int maxExclusive)
{
    if (maxExclusive < 0)
        throw std::out_of_range("A random draw needs a bound of 0 or more.");
    auto& shared = TheShared();
    std::lock_guard lock(shared.mutex);
    RandomSource& source = shared.override ? *shared.override : shared.engine;
    return source.Next(maxExclusive);
}

void SharedRandom::Seed(std::uint64_t seed)
{
    auto& shared = TheShared();
    std::lock_guard lock(shared.mutex);
    shared.engine.Seed(seed);
}

SharedRandom::ScopedOverride::ScopedOverride(RandomSource& source)
{
    auto& shared = TheShared();
    std::lock_guard lock(shared.mutex);
    previous_ = std::exchange(shared.override, &source);
}

SharedRandom::ScopedOverride::~ScopedOverride()
{
    auto& shared = TheShared();
    std::lock_guard lock(shared.mutex);
    shared.override = previous_;
}

} // namespace Sorvane
