/*
 * Evaluates date and time formulas and compares each result with a number or an error message.
 * Dates are day serials, with 60 standing for 29 February 1900, and a time of day is the fraction
 * after the point. Month steps are checked by subtracting the date wanted, so the answer is 0. The
 * working-day tests lean on serial 45292 being a Monday.
 */
#include <fmt/core.h>

#include "engine/base/clock.h"
#include "functions/function_test.h"

using namespace norvu;

namespace {

// Holds the time at 18:00 on 1 January 2024, which is what lets @TODAY be 45292 and @NOW 45292.75,
// as 18/24 is 0.75.
class DateFunctions : public test::function_test {
  fixed_clock clock_{{{2024, 1, 1}, {18, 0, 0}}};
};

// 5 January 1995 is serial 34704; Monday, 1 January 2024, is 45292.
TEST_F(DateFunctions, BuildAndSplit) {
  // A year of 24 means 2024, yet @YEAR answers in years since 1900, so 2024 comes back as 124.
  // @WEEKDAY gives 2 for a Monday, and @DAY drops the time from 34704.9.
  expect({
      {"@DATE(1995,1,5)", 34704},
      {"@DATE(24,1,1)", 45292},
      {"@DATE(1900,2,29)", 60},
      {"@DATE(1995,2,30)", message::invalid_date},
      {"@DATE(1e10,1,1)", message::invalid_date},
      {R"(@DATE(1995,"Jan",1))", message::arguments_not_numeric},
      {R"(@DATEVALUE("5-Jan-1995"))", 34704},
      {R"(@DATEVALUE("soon"))", message::invalid_date},
      {"@YEAR(45292)", 124},
      {"@MONTH(34740)", 2},
      {"@DAY(34704.9)", 5},
      {"@DAY(0)", message::invalid_date},
      {"@WEEKDAY(45292)", 2},
      {"@TIME(13,30,0)", 0.5625},
      {"@TIME(24,0,0)", message::invalid_time},
      {R"(@TIMEVALUE("1:30 pm"))", 0.5625},
      {R"(@TIMEVALUE("25:00"))", message::invalid_time},
      {"@HOUR(7.75)", 18},
      {"@MINUTE(0.5625)", 30},
      {"@SECOND(7/86400)", 7},
      {"@HOUR(-0.5)", message::invalid_time},
      {"@TODAY", 45292},
      {"@NOW", 45292.75},
  });
}

// A step to a shorter month stops at its last day: 31 January 2001 plus one month is 28 February.
// @YEARFRAC counts both end days, so 1 January to 1 March 2024 is 60 + 1 = 61 days. Basis 3
// accepts serial 0, which the default basis refuses as a date.
TEST_F(DateFunctions, StepMonthsAndMeasureYears) {
  expect({
      {"@EDATE(@DATE(2001,1,31),1)-@DATE(2001,2,28)", 0},
      {"@EDATE(@DATE(2001,2,28),-13)-@DATE(2000,1,28)", 0},
      {"@EOMONTH(@DATE(1996,3,15),-1)-@DATE(1996,2,29)", 0},
      {"@EDATE(45292,1e10)", message::invalid_date},
      {"@DAYS360(@DATE(2001,1,31),@DATE(2001,3,1))", 31},
      {"@DAYS360(0,1)", message::invalid_date},
      {"@YEARFRAC(45292,45292+60)", 61.0 / 360},
      {"@YEARFRAC(45292,45292+60,1)", 61.0 / 366},
      {"@YEARFRAC(0,364,3)", 1},
      {"@YEARFRAC(45292,45292+31,7)", 32.0 / 360},
      {"@YEARFRAC(0,364)", message::invalid_date},
  });
}

TEST_F(DateFunctions, ATypedDateStaysInItsCentury) {
  enter({{"A1", "/5-Jan-1995"}, {"A2", R"(=@FORMAT("mm/dd/yy",0,@EDATE(A1,1)))"}});
  EXPECT_EQ(shown("A1"), "01/05/95");
  EXPECT_EQ(shown("A2"), "02/05/95");
}

TEST_F(DateFunctions, CountWorkingDays) {
  // A Wednesday twice, a Saturday, and a day far away.
  fill("A1", {{45294}, {45294}, {45297}, {40000}});
  // Both ends count, and so does the start in @WORKDAY: one working day from Friday 45296 is that
  // Friday. The Wednesday listed twice is taken off once, leaving 4 of 5 days, and the Saturday
  // costs nothing.
  expect({
      {"@NETWORKDAYS(45292,@DATE(2024,3,31))", 65},  // numpy.busday_count
      {"@NETWORKDAYS(45292,45298,A1..A9)", 4},
      {"@NETWORKDAYS(45298,45292,A1)", -4},
      {"@NETWORKDAYS(45292,45298,45294)", message::improper_argument_type},
      {"@WORKDAY(45296,1)", 45296},
      {"@WORKDAY(45297,1)", 45299},
      {"@WORKDAY(45292,5,A1..A9)", 45299},
      {"@WORKDAY(45299,-2)", 45296},
      {"@WORKDAY(45292,1e300)", message::invalid_date},
      {"@WORKDAY(45292,-1e300)", message::invalid_date},
  });
}

TEST_F(DateFunctions, WorkingDaysAreRightFromEveryWeekdayForEveryLength) {
  constexpr int monday = 45292;
  for (int start = monday; start < monday + 7; ++start) {
    double working = 0;
    for (int end = start; end < start + 15; ++end) {
      // The end is never before the Monday, so the remainder is 0 to 4 from Monday to Friday, and
      // the running sum is the count with both ends included.
      working += (end - monday) % 7 < 5;
      expect({{fmt::format("@NETWORKDAYS({},{})", start, end), working}});
    }
  }
}

}  // namespace
