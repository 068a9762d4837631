/*
 * Splits one built-in text into the list of colour names on the first call and returns that same
 * list afterwards; the position of a name is its palette index, so their order must stay.
 */
#include "app/colour_names.h"

namespace vrk {

namespace {

constexpr const char* NamesText =
    "Schwarz,Schwarz,dunkles Rot,dunkles Gr\xFCn,Gelb-Gr\xFCn,dunkles Blau,Blau-Rot,Gr\xFCn-Grau,\n"
    "dunkles Grau,helles Grau,helles Rot,helles Gr\xFCn,helles Gelb,helles Blau,Magenta,T\xFCrkis,Wei\xDF";

std::vector<std::string> ReadNames(const std::string& text) {
    std::vector<std::string> names;
    std::string name;
    for (const char c : text) {
        if (c == ',' || c == '\n') {
            // The comma before the line end leaves an empty name; dropping it keeps the indices in
            // step, with "dunkles Grau" at 8.
            if (!name.empty()) names.push_back(name);
            name.clear();
        } else if (c != '\r') {
            name += c;
        }
    }
    if (!name.empty()) names.push_back(name);
    return names;
}

}  // namespace

const std::vector<std::string>& ColourNames() {
    static const std::vector<std::string> names = ReadNames(NamesText);
    return names;
}

}  // namespace vrk
