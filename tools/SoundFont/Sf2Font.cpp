/*
 * Converts 20-character record names: NameText stops at the first zero or at the array's end, and
 * MakeName zero-fills and copies at most 19 characters.
 */
#include "Sf2Font.h"

#include <algorithm>
#include <cstring>

namespace Sorvane::Tools {

std::string NameText(const Sf2Name& name)
{
    std::string text(name.data(), name.size());
    return text.substr(0, text.find('\0'));
}

Sf2Name MakeName(const std::string& text)
{
    Sf2Name name{};
    std::memcpy(name.data(), text.data(), std::min(text.size(), name.size() - 1));
    return name;
}

} // namespace Sorvane::Tools
