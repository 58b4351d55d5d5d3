/*
 * Turns ticks into label texts, in the way their notation asks for. Plain numbers share one form
 * and one number of decimals, so that the labels of an axis match; logarithmic ticks are rebuilt
 * from mantissa and exponent, and dates and times are formatted one by one. Numbers and logarithms
 * need at least one tick, since the first and last values decide whether powers of ten are shown.
 */
#include "charts/scale/tick_labels.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "charts/chart_error.h"
#include "engine/base/date_text.h"
#include "engine/base/number.h"
#include "engine/base/number_text.h"

namespace norvu::inline charts {

namespace {

/// What "%g" shows, and the places of "%e".
constexpr int default_precision = 6;

bool finite_or_reported(double value, std::string_view routine) {
  if (std::isfinite(value)) return true;
  graph_error(report_level::error, routine, message::odd_numeric_character);
  return false;
}

/// The places that the mantissa needs of at most `places`, and the exponent.
struct scientific_form {
  int places;
  int exponent;
};

// Finds the places by dropping trailing zeros from the written text: 1500 reads 1.500000e+03, so
// it needs 1 place and has exponent 3. The sign is removed first because it would shift the
// positions. The value must be finite, or there is no exponent to find.
scientific_form scientific_form_of(double value, int places) {
  std::string text;
  number_append_scientific(text, std::abs(value), places);
  const std::size_t mark = text.find('e');
  const int last_digit = static_cast<int>(text.find_last_not_of('0', mark - 1));
  return {std::max(0, last_digit - 1), integer_parse(text.substr(mark + 1)).value_or(0)};
}

int decimals_needed(double value, bool scientific) {
  if (scientific) return scientific_form_of(value, default_precision).places;
  // One place less leaves six significant digits, which hides the noise of a float such as 0.1.
  // For 0.025, which is 2.5e-2, the result is 1 + 2 = 3 decimals; for 1500 it would be negative
  // and becomes 0.
  const scientific_form form = scientific_form_of(value, default_precision - 1);
  return std::max(0, form.places - form.exponent);
}

// The first pass finds the largest need and the second applies it to all: 0, 0.25 and 0.5 become
// 0.00, 0.25 and 0.50.
std::vector<std::string> number_labels(const std::vector<double>& values, bool scientific) {
  int decimals = 0;
  for (const double value : values) {
    decimals = std::max(decimals, decimals_needed(value, scientific));
  }
  std::vector<std::string> labels;
  labels.reserve(values.size());
  for (const double value : values) {
    labels.push_back(gr_number_to_string(value, scientific, decimals));
  }
  return labels;
}

std::string power_text(std::string_view mantissa, int exponent) {
  // Doubled braces are literal ones in fmt, so exponent 3 is written as {3}.
  return fmt::format("{}x10^{{{}}}", mantissa, exponent);
}

/// The powers may lie beyond any double, so scientific labels are made without computing them.
std::vector<std::string> logarithm_labels(const std::vector<float>& ticks) {
  std::vector<std::string> powers;
  std::vector<double> values;
  for (const float tick : ticks) {
    // The allowance keeps a tick that rounding has moved just below a decade from falling into the
    // one before. A tick of -0.30103 has exponent -1 and a rest of about 5, so it reads 5x10^{-1}.
    const int exponent = num_to_int(std::floor(tick + 0.001));
    const double rest = std::pow(10.0, double{tick} - exponent);
    const int mantissa = rest < 1.5 ? 1 : rest < 3.5 ? 2 : 5;
    powers.push_back(power_text(std::to_string(mantissa), exponent));
    // The clamp keeps the power finite. It cannot change a label, because exponents near 30 are
    // far into the range where the powers are shown instead of these values.
    values.push_back(mantissa * std::pow(10.0, std::clamp(exponent, -30, 30)));
  }
  const bool scientific = is_sci_notate(values.front()) || is_sci_notate(values.back());
  return scientific ? powers : number_labels(values, false);
}

}  // namespace

bool is_sci_notate(double value) {
  return finite_or_reported(value, "is_sci_notate") &&
         number_text(value, default_precision).find('e') != std::string::npos;
}

std::string gr_number_to_string(double value, bool scientific, std::optional<int> decimals) {
  std::string text;
  // A number that is not finite is reported but still written, so the caller gets a text in any
  // case.
  if (!finite_or_reported(value, "gr_number_to_string") || (!scientific && !decimals)) {
    number_append_general(text, value, default_precision);
  } else if (scientific) {
    number_append_scientific(text, value, decimals ? *decimals : decimals_needed(value, true));
  } else {
    number_append_fixed(text, value, *decimals);
  }
  // The general form may have chosen an exponent too, so every branch passes through here to get
  // the label markup.
  const std::size_t mark = text.find('e');
  if (mark == std::string::npos) return text;
  return power_text(text.substr(0, mark), integer_parse(text.substr(mark + 1)).value_or(0));
}

std::vector<std::string> axis_tick_labels(const axis_ticks& ticks) {
  const std::vector<float>& values = ticks.values;
  if (ticks.notation == tick_notation::logarithmic) return logarithm_labels(values);
  if (ticks.notation == tick_notation::linear) {
    // One end is enough to switch all labels: from 0 to 2000000 the 0 is also written as a power.
    return number_labels({values.begin(), values.end()},
                         is_sci_notate(values.front()) || is_sci_notate(values.back()));
  }
  std::vector<std::string> labels;
  labels.reserve(values.size());
  for (const float value : values) {
    labels.push_back(ticks.notation == tick_notation::date ? date_format_dmy(num_to_int(value))
                                                           : time_format_hms(value));
  }
  return labels;
}

}  // namespace norvu::inline charts
