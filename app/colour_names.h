// The German names of the 17 palette colours (index as in Palette), shown
// in both interface languages by the options and colour dialogs.
#pragma once

#include <array>

namespace vrk {

inline constexpr std::array<const char*, 17> ColourNames = {
    "Schwarz",      "Schwarz",     "dunkles Rot", "dunkles Gr\xFCn", "Gelb-Gr\xFCn",  "dunkles Blau",
    "Blau-Rot",     "Gr\xFCn-Grau", "dunkles Grau", "helles Grau",   "helles Rot",   "helles Gr\xFCn",
    "helles Gelb",  "helles Blau", "Magenta",     "T\xFCrkis",       "Wei\xDF",
};

}  // namespace vrk
