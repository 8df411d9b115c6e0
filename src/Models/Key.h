#pragma once

#include "Models/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Sorvane {

// The tonic, in circle-of-fifths order from C. A key's name is its note name, so the black keys
// are named by flats.
enum class Key : std::int32_t
{
    C = 0,
    G = 1,
    D = 2,
    A = 3,
    E = 4,
    B = 5,
    Gflat = 6,
    Dflat = 7,
    Aflat = 8,
    Eflat = 9,
    Bflat = 10,
    F = 11
};

// Every member, in declaration order.
inline constexpr std::array<Key, 12> kAllKeys{Key::C, Key::G, Key::D, Key::A, Key::E, Key::B,
    Key::Gflat, Key::Dflat, Key::Aflat, Key::Eflat, Key::Bflat, Key::F};

inline std::string_view ToString(Key value)
{
    static constexpr std::array<std::string_view, 12> kNames{
        "C", "G", "D", "A", "E", "B", "Gflat", "Dflat", "Aflat", "Eflat", "Bflat", "F"};
    return Detail::EnumName(value, kNames);
}

} // namespace Sorvane
