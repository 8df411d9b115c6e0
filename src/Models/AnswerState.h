#pragma once

#include "Models/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Sorvane {

// How the answer controls show the last answer.
enum class AnswerState : std::int32_t
{
    Correct = 0,
    Neutral = 1,
    Incorrect = 2
};

// Every member, in declaration order.
inline constexpr std::array<AnswerState, 3> kAllAnswerStates{
    AnswerState::Correct, AnswerState::Neutral, AnswerState::Incorrect};

inline std::string_view ToString(AnswerState value)
{
    static constexpr std::array<std::string_view, 3> kNames{"Correct", "Neutral", "Incorrect"};
    return Detail::EnumName(value, kNames);
}

} // namespace Sorvane
