#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZephyrUtils {

/// An instant from year 1 to year 9999, in UTC. Whatever would leave that range stops at its end. Its texts are the
/// same under every locale.
class Date {
public:
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using Seconds = std::chrono::duration<double>;

    /// The minimum.
    constexpr Date() = default;
    /// From units of 100 ns since 0001-01-01 00:00:00.
    constexpr explicit Date(std::int64_t ticks) : _ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)) {}

    static constexpr Date Min() { return {}; }
    static constexpr Date Max() { return Date{MaxTicks}; }
    static constexpr Date UnixEpoch() { return Date{621'355'968'000'000'000}; }
    static Date UtcNow();

    /// Reads either text form. Gives nothing for any other text, or for a day or time that does not exist.
    static std::optional<Date> Parse(std::string_view text);
    /// "03/07/2026 18:05:09", month first.
    std::string ToString() const;
    /// "07 March 2026".
    std::string ToLongDateString() const;

    constexpr std::int64_t Ticks() const { return _ticks; }

    /// Takes any duration, as in `date + 2h` or `date + Date::Seconds{cooldown}`.
    template <class Count, class Period>
    Date operator+(std::chrono::duration<Count, Period> span) const {
        return Plus(span);
    }
    template <class Count, class Period>
    Date operator-(std::chrono::duration<Count, Period> span) const {
        return Plus(-WideSpan{span});
    }
    constexpr Tick operator-(Date earlier) const { return Tick{_ticks - earlier._ticks}; }
    /// Negative when `earlier` is in fact later.
    constexpr double SecondsSince(Date earlier) const { return Seconds{*this - earlier}.count(); }

    friend constexpr auto operator<=>(Date, Date) = default;

private:
    /// Holds any tick count exactly, and any longer span without overflow.
    using WideSpan = std::chrono::duration<long double, Tick::period>;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    Date Plus(WideSpan span) const;

    std::int64_t _ticks = 0;
};

/// A timestamp of 0 or less gives the minimum date. The width of the argument picks the unit.
namespace DateTimeExtensions {
Date FromUnixTimestamp(std::int32_t seconds);
Date FromUnixTimestamp(std::int64_t milliseconds);
} // namespace DateTimeExtensions

} // namespace ZephyrUtils
