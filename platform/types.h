// Small value types shared by the platform interface and the editor core.
#pragma once

#include <cstdint>
#include <string>

namespace vrk {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// A rectangle given by its edges, as the window system reports them:
// right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    static Rect At(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    bool operator==(const Rect&) const = default;
};

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Colour&) const = default;
};

namespace colours {
inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour LightGrey{192, 192, 192};
inline constexpr Colour DarkGrey{128, 128, 128};
inline constexpr Colour Red{255, 0, 0};
inline constexpr Colour Green{0, 255, 0};
inline constexpr Colour Blue{0, 0, 255};
inline constexpr Colour Magenta{255, 0, 255};
inline constexpr Colour Yellow{255, 255, 0};
}  // namespace colours

// A moment of the wall clock, local time. weekday: 0 Sunday .. 6 Saturday.
struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 6;
    bool operator==(const DateTime&) const = default;
};

// A font described the way the program asks for it. The host maps the
// face names onto installed fonts ("Arial" and "MS Sans Serif" onto a
// sans-serif face, "Courier" and "Courier New" onto a fixed-pitch one).
struct FontSpec {
    std::string face = "MS Sans Serif";
    int height = 0;     // pixels; 0 together with pointSize selects by size
    int width = 0;      // average character width in pixels, 0 = natural
    int weight = 400;   // 100 thin .. 400 normal .. 700 bold
    int pointSize = 0;  // used when height is 0
    bool fixedPitch = false;
    bool operator==(const FontSpec&) const = default;
};

}  // namespace vrk
