/*
 * Converts dates to and from text, Unix time and calendar fields, all by way of a tick count from
 * the first day of year 1. Parsing tries the numeric form and then the long one, and accepts a
 * result only if formatting it gives the input back, so the parsers and formatters must change
 * together. Arithmetic ends in `Plus`, which keeps the result in range.
 */
#include "core/date.hpp"

#include "engine/time/time.hpp"

#include <array>
#include <cmath>
#include <iomanip>
#include <sstream>

#include <fmt/format.h>

using namespace std::chrono;

namespace ZephyrUtils {
namespace {

constexpr std::array MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
constexpr sys_days FirstDay{year{1} / January / 1};

year_month_day DayOf(Date date) {
    return FirstDay + floor<days>(date - Date::Min());
}

std::optional<Date> ParseAs(std::string_view text, const char* pattern) {
    std::istringstream stream{std::string{text}};
    stream.imbue(std::locale::classic());
    std::tm fields{};
    stream >> std::get_time(&fields, pattern);
    if (stream.fail())
        return std::nullopt;
    // `std::tm` counts years from 1900 and months from 0, so 03/07/2026 arrives as 126, 2 and 7.
    const year_month_day day = year{fields.tm_year + 1900} / (fields.tm_mon + 1) / fields.tm_mday;
    // The stream checks a day only against 31, so 02/30/2026 gets this far and is refused here.
    if (!day.ok())
        return std::nullopt;
    // A seconds field of 60 rolls over into the next minute; the comparison in `Parse` then
    // refuses the text.
    return Date::Min() +
           (sys_days{day} - FirstDay + hours{fields.tm_hour} + minutes{fields.tm_min} + seconds{fields.tm_sec});
}

} // namespace

Date Date::UtcNow() {
    return UnixEpoch() + floor<Tick>(Engine::Time::UtcNow().time_since_epoch());
}

std::optional<Date> Date::Parse(std::string_view text) {
    // The stream accepts a text that is cut short or runs on, so only one that is written back the same counts.
    if (const auto date = ParseAs(text, "%m/%d/%Y %H:%M:%S"); date && date->ToString() == text)
        return date;
    if (const auto date = ParseAs(text, "%d %B %Y"); date && date->ToLongDateString() == text)
        return date;
    return std::nullopt;
}

std::string Date::ToString() const {
    const year_month_day day = DayOf(*this);
    // The remainder of a day gives the time of day. Fractions of a second are dropped, so they do
    // not survive a round trip through text.
    const hh_mm_ss time{floor<seconds>(Tick{_ticks} % days{1})};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{day.month()}, unsigned{day.day()},
                       int{day.year()}, time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string Date::ToLongDateString() const {
    const year_month_day day = DayOf(*this);
    return fmt::format("{:02} {} {:04}", unsigned{day.day()}, MonthNames.at(unsigned{day.month()} - 1),
                       int{day.year()});
}

Date Date::Plus(WideSpan span) const {
    // A NaN would pass through the clamp, and `llround` has no defined result for it.
    if (std::isnan(span.count()))
        return *this;
    // Clamped before rounding, so even an infinite span reaches `llround` as a number it can hold.
    return Date{std::llround(std::clamp<long double>(_ticks + span.count(), 0, MaxTicks))};
}

Date DateTimeExtensions::FromUnixTimestamp(std::int32_t seconds) {
    // Widened before multiplying: 1,700,000,000 seconds are 1,700,000,000,000 milliseconds, far
    // beyond 32 bits.
    return FromUnixTimestamp(std::int64_t{seconds} * 1000);
}

Date DateTimeExtensions::FromUnixTimestamp(std::int64_t milliseconds) {
    return milliseconds > 0 ? Date::UnixEpoch() + std::chrono::milliseconds{milliseconds} : Date::Min();
}

} // namespace ZephyrUtils
