/*
 * Checks the tick labels that a chart axis gets for numbers, logarithms, dates and times. Tables
 * of cases drive the tests: a range goes into an axis_request, axis_scale makes a scale of it, and
 * axis_tick_labels gives the texts. They are joined into one line, so a single comparison covers
 * the step, the outermost ticks and the label format.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "charts/scale/tick_labels.h"
#include "engine/base/calendar.h"

using namespace norvu;

namespace {

std::string labels(const axis_request& request) {
  std::string all;
  for (const std::string& label : axis_tick_labels(axis_scale(request))) {
    all += (all.empty() ? "" : " ") + label;
  }
  return all;
}

// The range may be reversed, as in {100, 0}, or have no width: 3 to 3 is widened to 2.5 to 3.5.
// The labels of an axis share their decimals, so a step of 0.5 turns 0 into 0.0.
TEST(AxisScale, NumbersGetRoundTicksWithCommonDecimals) {
  const std::pair<value_range, const char*> cases[] = {
      {{0, 7.3F}, "0 2 4 6 8"},
      {{0, 1}, "0.0 0.5 1.0"},
      {{100, 0}, "0 50 100"},
      {{3, 3}, "2.5 3.0 3.5"},
      {{12, 13.5F}, "12.0 12.5 13.0 13.5"},
      {{-0.28F, 0.09F}, "-0.3 -0.2 -0.1 0.0 0.1"},
      {{0, 0.0001F}, "0.00000 0.00005 0.00010"},
      {{1.6e-7F, 2.9e-7F}, "1.5x10^{-7} 2.0x10^{-7} 2.5x10^{-7} 3.0x10^{-7}"},
      {{1e7F, 1e7F}, "9.99990x10^{6} 1.00000x10^{7} 1.00001x10^{7}"},
      {{-1e37F, 1e37F}, "-1x10^{37} 0x10^{0} 1x10^{37}"},
  };
  for (const auto& [range, expected] : cases) EXPECT_EQ(labels({range}), expected);
  // With a fixed count the ends stay as given: 0 to 7.5 in 4 ticks is 2.5 apart.
  EXPECT_EQ(labels({.range = {0, 7.5F}, .automatic = false, .count = 4}), "0.0 2.5 5.0 7.5");
}

TEST(AxisScale, LogarithmsGetDecadesOrOneTwoFive) {
  const struct {
    double min, max;
    int count;
    const char* expected;
  } cases[] = {
      {3.16, 15.8, 0, "2 5 10 20"},
      {0.63, 7.9, 0, "0.5 1.0 2.0 5.0 10.0"},
      {20, 200, 0, "20 50 100 200"},
      {1, 1000, 0, "1 10 100 1000"},
      {1e298, 1e300, 0, "1x10^{298} 1x10^{299} 1x10^{300}"},
      {1, 100, 4, "1 10 100"},
      {1, 100, 6, "1 2 5 10 20 50 100"},
      {3.16, 15.8, 3, "2 5 10 20"},
      {3.16, 15.8, 7, "1 2 5 10 20 50 100"},
  };
  for (const auto& c : cases) {
    // A logarithmic range holds exponents, so 3.16 to 15.8 is passed as about 0.5 to 1.2.
    const value_range range{chart_float(std::log10(c.min)), chart_float(std::log10(c.max))};
    // A count of 0 stands for automatic. Otherwise it is only approached: over 1 to 100, 4 gives 3
    // ticks and 6 gives 7.
    EXPECT_EQ(labels({.range = range, .log = true, .automatic = c.count == 0, .count = c.count}),
              c.expected);
  }
  // Ten to the power of 20000 overflows a double, and the exponents themselves are the labels.
  EXPECT_EQ(labels({.range = {0, 20000}, .log = true}), "0 10000 20000");
}

// Ticks lie on calendar steps outside the data: 10 to 21 January gives the 8th, 15th and 22nd.
// Years from 2000 on have four digits, even beside 99.
TEST(AxisScale, DatesGetDaysWeeksMonthsOrYears) {
  const struct {
    calendar_date first, last;
    const char* expected;
  } cases[] = {
      {{1995, 1, 10}, {1995, 1, 10}, "10-Jan-95 11-Jan-95"},
      {{1995, 1, 10}, {1995, 1, 21}, "08-Jan-95 15-Jan-95 22-Jan-95"},
      {{2021, 1, 7}, {2021, 1, 20}, "01-Jan-2021 08-Jan-2021 15-Jan-2021 22-Jan-2021"},
      {{1995, 1, 31}, {1995, 4, 2}, "01-Jan-95 01-Feb-95 01-Mar-95 01-Apr-95 01-May-95"},
      {{1999, 11, 5}, {2000, 2, 1}, "01-Nov-99 01-Dec-99 01-Jan-2000 01-Feb-2000"},
      {{1991, 6, 1}, {1999, 3, 1}, "01-Jan-90 01-Jan-95 01-Jan-2000"},
      {{2099, 10, 1}, {2099, 12, 31}, "72950 73000 73050"},
  };
  for (const auto& c : cases) {
    const value_range range{chart_float(date_serial(c.first)), chart_float(date_serial(c.last))};
    EXPECT_EQ(labels({range, axis_value_kind::date}), c.expected);
  }
  // Days before zero are labelled as plain numbers.
  EXPECT_EQ(labels({{-10, 10}, axis_value_kind::date}), "-10 0 10");
}

TEST(AxisScale, TimesGetSecondsMinutesOrHours) {
  const struct {
    double first, last;  // In minutes.
    const char* expected;
  } cases[] = {
      {600, 600, "10:00:00 10:00:01"},
      {600, 601, "10:00:00 10:00:30 10:01:00"},
      {601, 611.5, "10:00:00 10:05:00 10:10:00 10:15:00"},
      {510, 1000, "08:00:00 12:00:00 16:00:00 20:00:00"},
      {0, 1440 * 1000, "0 500 1000"},
  };
  for (const auto& c : cases) {
    // Times are fractions of a day: 600 minutes of 1440 is 10:00:00.
    const value_range range{chart_float(c.first / 1440), chart_float(c.last / 1440)};
    EXPECT_EQ(labels({range, axis_value_kind::time}), c.expected);
  }
}

}  // namespace
