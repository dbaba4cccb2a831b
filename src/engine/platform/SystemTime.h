#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// A local date and time of day.
struct DateTime {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    /// Units of 100 ns since the start of the year 1.
    std::int64_t ticks = 0;

    static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Year first, with "-" or "/", or month/day/year; then optionally " " or "T" and a time. A zone is ignored.
    static std::optional<DateTime> parse(std::string_view text);

    int year() const;
    /// 1 to 12.
    int month() const;
    int day() const;
    /// 1 to 366.
    int dayOfYear() const;
    /// "2024-03-07".
    std::string dateText() const;
    /// "2024-03-07 09:05:00".
    std::string text() const;

    std::int64_t wholeSeconds() const { return ticks / ticksPerSecond; }
    DateTime plusSeconds(double seconds) const;
    double secondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / ticksPerSecond; }
    auto operator<=>(const DateTime&) const = default;
};

/// The device's clock. A simulated one starts at noon on 7 March 2024 and moves with the steps alone.
namespace SystemTime {

DateTime now();
/// Real seconds since the game started, whatever the time scale; `set` does not move it.
double secondsSinceStart();
/// Sets the clock as the player could; it runs on from there.
void set(DateTime time);
bool isSimulated();

/// Called by the platform layer alone.
void open(bool isSimulated);

}  // namespace SystemTime
}  // namespace ember
