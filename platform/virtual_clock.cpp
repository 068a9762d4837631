/*
 * Converts between calendar dates and a count of milliseconds since 1970-01-01, and keeps a clock
 * in that count. Set turns a date into milliseconds, Advance adds to them and Now splits them back
 * into date and time of day, so Advance needs no care for month ends or leap years. Parsing takes
 * the weekday from the same day count, while LocalDateTime asks the system's time zone instead.
 */
#include "platform/virtual_clock.h"

#include <cstdio>
#include <ctime>

namespace vrk {
namespace {

constexpr std::int64_t MsPerDay = 86400000;

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int y, int m, int d) {
    // The year is counted from March, so that a leap day comes last in it. For 1970-01-01 y
    // becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters for day 146096 alone,
    // the end of a 400-year cycle, which would otherwise give year 400 instead of 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// 0 Sunday .. 6 Saturday; 1970-01-01 was a Thursday.
int WeekdayOf(std::int64_t days) { return static_cast<int>(((days % 7) + 11) % 7); }

bool Digits(const std::string& s, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        value = value * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

bool ParseDateTime(const std::string& text, DateTime& out) {
    // 0123456789012345678
    // YYYY-MM-DD HH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return false;
    DateTime t;
    if (!Digits(text, 0, 4, t.year) || !Digits(text, 5, 2, t.month) || !Digits(text, 8, 2, t.day) ||
        !Digits(text, 11, 2, t.hour) || !Digits(text, 14, 2, t.minute) || !Digits(text, 17, 2, t.second))
        return false;
    // The month must be tested before DaysInMonth, which uses it as an index.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59)
        return false;
    t.weekday = WeekdayOf(DaysFromCivil(t.year, t.month, t.day));
    // Assigned only after every check, so a refused text leaves the caller's value untouched.
    out = t;
    return true;
}

std::string FormatDateTime(const DateTime& t) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

void VirtualClock::Set(const DateTime& t) {
    set_ = true;
    ms_ = DaysFromCivil(t.year, t.month, t.day) * MsPerDay +
          ((t.hour * 60LL + t.minute) * 60LL + t.second) * 1000LL;
}

void VirtualClock::Advance(std::int64_t milliseconds) {
    if (milliseconds > 0) ms_ += milliseconds;
}

DateTime VirtualClock::Now() const {
    std::int64_t days = ms_ / MsPerDay;
    std::int64_t rest = ms_ % MsPerDay;
    // Division rounds toward zero, so a moment before 1970 leaves a negative rest. With ms_ = -1,
    // day 0 and rest -1 become day -1 and 86399999: 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += MsPerDay;
        --days;
    }
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    const std::int64_t seconds = rest / 1000;
    t.hour = static_cast<int>(seconds / 3600);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.second = static_cast<int>(seconds % 60);
    t.weekday = WeekdayOf(days);
    return t;
}

DateTime LocalDateTime(std::int64_t secondsSinceEpoch) {
    DateTime d;
    std::tm tm{};
    const std::time_t when = static_cast<std::time_t>(secondsSinceEpoch);
    if (!::localtime_r(&when, &tm)) return d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.weekday = tm.tm_wday;
    return d;
}

}  // namespace vrk
