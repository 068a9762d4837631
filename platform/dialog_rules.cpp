/*
 * Works out, from its arguments alone, where a sorted list takes a new item and which radio
 * buttons exclude each other.
 */
#include "platform/dialog_rules.h"

#include <algorithm>

#include "text/ansi_case.h"

namespace vrk {

int SortedInsertPosition(const std::vector<std::string>& items, const std::string& text) {
    // The items must already be in this order. Adding "BETA" to "Alpha", "beta", "Gamma" gives 2,
    // just behind its equal.
    auto it = std::upper_bound(items.begin(), items.end(), text, [](const std::string& a, const std::string& b) {
        return CompareAnsiUpperCase(a, b) < 0;
    });
    return static_cast<int>(it - items.begin());
}

int RadioGroupOf(const std::vector<ControlSpec>& controls, const ControlSpec& radio) {
    int start = 0;
    for (const ControlSpec& c : controls) {
        if (c.cls == ControlClass::Radio && (c.style & StyleGroup)) start = c.id;
        if (c.id == radio.id && c.cls == ControlClass::Radio) {
            // Negative, so that with positive ids it cannot meet a group box's id: radios 10
            // (StyleGroup), 11 and 12 in a row all give -10.
            if (start != 0) return -start;
            break;
        }
    }
    const int x = radio.rect.left + radio.rect.Width() / 2;
    const int y = radio.rect.top + radio.rect.Height() / 2;
    int group = 0;
    long long smallest = -1;
    for (const ControlSpec& c : controls) {
        if (c.cls != ControlClass::GroupBox) continue;
        const Rect& g = c.rect;
        if (x < g.left || x >= g.right || y < g.top || y >= g.bottom) continue;
        const long long area = static_cast<long long>(g.Width()) * g.Height();
        // Strictly smaller, so of two boxes with equal areas the earlier one in the table wins.
        if (smallest < 0 || area < smallest) {
            smallest = area;
            group = c.id;
        }
    }
    return group;
}

}  // namespace vrk
