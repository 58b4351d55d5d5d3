#include "engine/base/calendar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/date_text.h"

using namespace norvu;

namespace {

class Calendar : public testing::Test {
  const fixed_clock clock_{{.date = {2024, 6, 15}, .time = {}}};
};

int serial(int year, int month, int day) {
  return date_serial({year, month, day});
}

TEST_F(Calendar, SerialsRunWithoutGapsFrom1900To2099) {
  EXPECT_EQ(serial(1900, 1, 1), 1);
  EXPECT_EQ(serial(1900, 2, 29), 60);
  EXPECT_EQ(serial(2000, 1, 1), 36526);
  EXPECT_EQ(serial(2099, 12, 31), 73050);
  for (int day = 1; day <= last_date_serial; ++day) ASSERT_EQ(date_serial(*date_split(day)), day);

  EXPECT_EQ(serial(2100, 1, 1) + serial(1899, 12, 31) + serial(1901, 2, 29) + serial(95, 1, 1), 0);
  EXPECT_FALSE(date_split(0) || date_split(73051));
  EXPECT_EQ(date_serial_clip(73050.9), 73050);
  EXPECT_EQ(date_serial_clip(NAN), 0);
}

TEST_F(Calendar, TwoDigitYearsLieInTheCenturyOfTheClock) {
  EXPECT_EQ(date_expand_year(95), 2095);
  EXPECT_EQ(date_expand_year(150), 2050);
  const fixed_clock earlier{{.date = {1999, 12, 31}, .time = {}}};
  EXPECT_EQ(date_expand_year(95), 1995);
}

TEST_F(Calendar, AddingMonthsKeepsTheCenturyAndTheEndOfFebruary) {
  EXPECT_EQ(date_add_months(serial(1995, 3, 15), 1), serial(1995, 4, 15));
  EXPECT_EQ(date_add_months(serial(1995, 1, 31), 1), serial(1995, 2, 28));
  EXPECT_EQ(date_add_months(serial(1995, 2, 28), 1), serial(1995, 3, 31));
  EXPECT_EQ(date_add_months(serial(1995, 4, 30), 1), serial(1995, 5, 30));
  EXPECT_EQ(date_add_months(serial(2000, 1, 10), -13), serial(1998, 12, 10));
  EXPECT_EQ(date_add_months(1, -1) + date_add_months(1, INT_MAX) + date_add_months(1, INT_MIN), 0);
}

TEST_F(Calendar, CountsDaysByEachBasis) {
  EXPECT_EQ(days360(serial(1995, 1, 31), serial(1995, 2, 28)), 30);
  EXPECT_EQ(days360(serial(1995, 2, 28), serial(1995, 3, 31)), 30);
  EXPECT_EQ(days360(serial(1995, 1, 30), serial(1995, 3, 31)), 60);
  EXPECT_EQ(days360(serial(1995, 1, 15), serial(1996, 3, 31)), 436);

  const int from = serial(1996, 1, 1);
  const int to = serial(1996, 7, 1);
  EXPECT_EQ(year_frac(to, from, day_count_basis::thirty_360), 0.5);
  EXPECT_EQ(year_frac(from, to, day_count_basis::actual_actual), 182.0 / 366);
  EXPECT_EQ(year_frac(from, to, day_count_basis::actual_360), 182.0 / 360);
  EXPECT_EQ(year_frac_inclusive(from, to, day_count_basis::actual_365), 183.0 / 365);
}

TEST_F(Calendar, FormatsDatesAndTimes) {
  const auto all_forms = [](int day) {
    return date_format_dmy(day) + ' ' + date_format_my(day) + ' ' + date_format_dm(day) + ' ' +
           date_format_mdy(day) + ' ' + date_format_ymd(day) + ' ' + date_format_dmy_dot(day);
  };
  EXPECT_EQ(all_forms(serial(1905, 9, 3)), "03-Sep-05 Sep-05 03-Sep 09/03/05 05-09-03 03.09.05");
  EXPECT_EQ(all_forms(serial(2000, 1, 2)),
            "02-Jan-2000 Jan-2000 02-Jan 01/02/2000 2000-01-02 02.01.2000");
  EXPECT_EQ(date_format_dmy(0), " Date! ");

  EXPECT_EQ(time_format_hms(100 + *time_value({9, 5, 7})), "09:05:07");
  EXPECT_EQ(time_format_hms(0.99999999), "24:00:00");
  EXPECT_EQ(time_format_hms(-0.5), " Time! ");
  EXPECT_EQ(time_format_hms(INFINITY), " Time! ");
}

TEST_F(Calendar, ReadsTypedDates) {
  const std::pair<const char*, calendar_date> dates[] = {
      {"5-Jan-1995", {1995, 1, 5}}, {" 1995 - 1 - 5 ", {1995, 1, 5}},
      {"1/5/1995", {1995, 1, 5}},   {"5.1.1995", {1995, 1, 5}},
      {"5-jan-95", {2095, 1, 5}},   {"SEPTEMBER-1995", {1995, 9, 1}},
      {"Mar", {2024, 3, 1}},        {"2/29", {2024, 2, 29}},
      {"9-May", {2024, 5, 9}},
  };
  for (const auto& [text, date] : dates) EXPECT_EQ(date_parse_text(text), date) << text;
  for (const char* text : {"", "5", "5-1", "1/5.1995", "1/5/", "1/5/01995", "2/30/1995", "Sept",
                           "Jan/1995", "5.Jan.1995", "1/5/1995 x", "1/1/2100"}) {
    EXPECT_EQ(date_parse_text(text), std::nullopt) << text;
  }
}

TEST_F(Calendar, ReadsTypedTimes) {
  const std::pair<const char*, time_of_day> times[] = {
      {"12:30 pm", {12, 30, 0}}, {"12:30AM", {0, 30, 0}}, {" 1:02:03 pM ", {13, 2, 3}},
      {"9.05", {9, 5, 0}},       {"9,05,07", {9, 5, 7}},  {"9h05m07s", {9, 5, 7}},
      {"023h59m", {23, 59, 0}},
  };
  for (const auto& [text, time] : times) EXPECT_EQ(time_parse_text(text), time) << text;
  for (const char* text : {"", "9", "25:00", "9:5", "9:60", "9:05.07", "9.05 pm", "13:00 pm",
                           "9h05", ":05 pm", "4294967297:00"}) {
    EXPECT_EQ(time_parse_text(text), std::nullopt) << text;
  }
}

}  // namespace
