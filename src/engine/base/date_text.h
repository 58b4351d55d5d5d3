#pragma once

// Dates and times as they are shown and typed.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/calendar.h"

namespace norvu::inline engine {

/// What stands for a date or a time that cannot be shown.
inline constexpr std::string_view invalid_date_text = " Date! ";
inline constexpr std::string_view invalid_time_text = " Time! ";

/// A month is shown by this many letters of its name.
inline constexpr std::size_t short_month_length = 3;

/// "January" to "December", for months 1 to 12.
std::string_view month_name(int month);

// Each gives `invalid_date_text` for a serial outside the calendar. A year has two digits before
// 2000 and four from then on.
std::string date_format_dmy(int serial);      ///< 05-Jan-95
std::string date_format_my(int serial);       ///< Jan-95
std::string date_format_dm(int serial);       ///< 05-Jan
std::string date_format_mdy(int serial);      ///< 01/05/95
std::string date_format_ymd(int serial);      ///< 95-01-05
std::string date_format_dmy_dot(int serial);  ///< 05.01.95

/// "13:05:00", or `invalid_time_text` for a number that `time_split` refuses.
std::string time_format_hms(double number);

/// Reads 5-Jan-1995, 1995-1-5, 1/5/1995, 5.1.1995 or Jan-1995, as a valid date with its year in
/// full. Except in the second form the year may be left out, and is then the current one.
std::optional<calendar_date> date_parse_text(std::string_view text);

/// Reads 1:05:07 pm, 13:05:07 (also with "." or ",") or 13h05m07s, each with or without its
/// seconds, as a time that `time_value` accepts.
std::optional<time_of_day> time_parse_text(std::string_view text);

}  // namespace norvu::inline engine
