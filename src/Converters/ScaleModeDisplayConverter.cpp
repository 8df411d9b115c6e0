/*
 * Gives the text shown for an optional scale mode: empty when absent, Ionian and Aeolian with
 * their common names, and any other mode by its name.
 */
#include "Converters/ScaleModeDisplayConverter.h"

namespace Sorvane {

std::string ScaleModeDisplayConverter::Convert(std::optional<ScaleMode> mode)
{
    if (!mode)
        return {};
    switch (*mode) {
    case ScaleMode::Ionian:
        return "Ionian (Major Scale)";
    case ScaleMode::Aeolian:
        return "Aeolian (Natural Minor)";
    default:
        return std::string(ToString(*mode));
    }
}

} // namespace Sorvane
