// A wall clock that moves only when told to: set to a moment, then
// advanced by the timer ticks a script delivers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace vrk {

// Reads "YYYY-MM-DD HH:MM:SS" (four-digit year from 0001, two digits for
// every other field); false for any other form and for a moment the
// calendar does not have (2026-02-30, 24:00:00). The weekday is worked
// out from the date.
bool ParseDateTime(const std::string& text, DateTime& out);
// "YYYY-MM-DD HH:MM:SS".
std::string FormatDateTime(const DateTime& moment);
// The moment, in seconds since 1970-01-01 00:00:00 UTC, in the system's
// local time; the default DateTime when it cannot be told.
DateTime LocalDateTime(std::int64_t secondsSinceEpoch);

class VirtualClock {
public:
    bool IsSet() const { return set_; }
    // From now on the clock shows this moment (its weekday is recomputed).
    void Set(const DateTime& moment);
    // Moves the clock on; milliseconds below a second are kept.
    void Advance(std::int64_t milliseconds);
    DateTime Now() const;

private:
    bool set_ = false;
    std::int64_t ms_ = 0;  // since 1970-01-01 00:00:00
};

}  // namespace vrk
