/*
 * Keeps a date and time as one count of ticks since the start of the year 1, and leaves the
 * calendar work to `std::chrono`. The current time comes either from the machine, shifted to local
 * time, or from the number of steps played. `SystemTime::open` chooses between the two, and until
 * it is called the clock is simulated. `set` touches neither source: it changes an adjustment that
 * `now` adds to both.
 */
#include "engine/platform/SystemTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/base/Clock.h"
#include "engine/base/PerGame.h"

namespace ember {
namespace chrono = std::chrono;
namespace {

using Ticks = chrono::duration<std::int64_t, std::ratio<1, DateTime::ticksPerSecond>>;

constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;

chrono::sys_days dayOf(DateTime time) {
    return firstDay + chrono::floor<chrono::days>(Ticks(time.ticks));
}

chrono::year_month_day dateOf(DateTime time) {
    return dayOf(time);
}

// `firstDay` lies 719,162 days before the system clock's epoch, so its count is negative and
// subtracting it moves the time forward. `tm_gmtoff` is the zone's offset in seconds, summer time
// included: 28,800 for UTC+8.
DateTime machineTime() {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {chrono::floor<Ticks>(now.time_since_epoch()).count() - Ticks(firstDay.time_since_epoch()).count() +
            local.tm_gmtoff * DateTime::ticksPerSecond};
}

struct DeviceClock {
    bool isSimulated = true;
    chrono::steady_clock::time_point startedAt = chrono::steady_clock::now();
    std::int64_t adjustment = 0;
};

}  // namespace

// Checks nothing, so the date must exist; `parse` makes sure of that before it calls.
DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    return {Ticks(date - firstDay + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second)).count()};
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const int count = std::sscanf(std::string(text).c_str(), "%4d%*1[-/]%2d%*1[-/]%4d%*[ T]%2d:%2d:%2d", &year, &month,
                                  &day, &hour, &minute, &second);
    // Three numbers are a date alone, five a time without seconds; four would be an hour without
    // its minutes. Skipped separators do not count.
    if (count < 3 || count == 4) return std::nullopt;
    // "3/7/2024" is first read as year 3, month 7, day 2024. A last number above 31 can only be a
    // year, so the three change places. The tuple holds copies, so no value is overwritten before
    // it is read.
    const bool isYearLast = day > 31;
    if (isYearLast) std::tie(month, day, year) = std::tuple(year, month, day);

    const auto isWithin = [](int value, int min, int max) { return value >= min && value <= max; };
    // The ranges come first, since the calendar types store months and days in less than an int.
    // The final `ok` refuses days that a month lacks, such as 30 February.
    const bool isValid = year >= 1 && isWithin(month, 1, 12) && isWithin(day, 1, 31) && isWithin(hour, 0, 23) &&
                         isWithin(minute, 0, 59) && isWithin(second, 0, 59) && (chrono::year(year) / month / day).ok();
    return isValid ? std::optional(of(year, month, day, hour, minute, second)) : std::nullopt;
}

int DateTime::year() const {
    return static_cast<int>(dateOf(*this).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(dateOf(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(dateOf(*this).day()));
}

int DateTime::dayOfYear() const {
    return static_cast<int>((dayOf(*this) - dayOf(of(year(), 1, 1))).count()) + 1;
}

std::string DateTime::dateText() const {
    return fmt::format("{:04}-{:02}-{:02}", year(), month(), day());
}

std::string DateTime::text() const {
    const chrono::hh_mm_ss time(chrono::seconds(wholeSeconds()) % chrono::days(1));
    return fmt::format("{} {:02}:{:02}:{:02}", dateText(), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

DateTime DateTime::plusSeconds(double seconds) const {
    return {ticks + std::llround(seconds * ticksPerSecond)};
}

DateTime SystemTime::now() {
    const DateTime unadjusted =
        isSimulated() ? DateTime::of(2024, 3, 7, 12).plusSeconds(secondsSinceStart()) : machineTime();
    return {unadjusted.ticks + perGame<DeviceClock>().adjustment};
}

double SystemTime::secondsSinceStart() {
    if (isSimulated()) return static_cast<double>(Clock::frameCount()) / Clock::stepsPerSecond;
    return chrono::duration<double>(chrono::steady_clock::now() - perGame<DeviceClock>().startedAt).count();
}

// `now` already includes the earlier adjustment, so adding the difference is right however often
// the clock is set.
void SystemTime::set(DateTime time) {
    perGame<DeviceClock>().adjustment += time.ticks - now().ticks;
}

bool SystemTime::isSimulated() {
    return perGame<DeviceClock>().isSimulated;
}

void SystemTime::open(bool isSimulated) {
    perGame<DeviceClock>().isSimulated = isSimulated;
}

}  // namespace ember
