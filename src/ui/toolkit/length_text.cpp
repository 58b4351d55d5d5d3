/*
 * Converts lengths between points, the unit in which callers hold them, and the text that stands
 * in a text widget. Writing rounds to three digits, so reading back need not give the same number:
 * 100 points in inches become "1.39 IN", which reads as 100.08.
 */
#include "ui/toolkit/length_text.h"

#include <fmt/core.h>

#include <cstdio>

#include "ui/toolkit/text_widget.h"

namespace norvu::inline ui {

namespace {

constexpr double points_per_inch = 72;
constexpr double points_per_centimetre = 28.35;
constexpr double centimetres_per_point = 0.0352734;

length_unit unit_of_letter(char letter, length_unit otherwise) {
  const auto is_one_of = [&](std::string_view letters) {
    return letters.find(letter) != letters.npos;
  };
  if (is_one_of("\"Ii")) return length_unit::inches;
  // The percent sign counts as points because points are not converted, so "50 %" reads as 50.
  if (is_one_of("%Pp")) return length_unit::points;
  if (is_one_of("Cc")) return length_unit::centimetres;
  return otherwise;
}

}  // namespace

std::string length_text(double points, length_unit unit) {
  switch (unit) {
    case length_unit::inches: return fmt::format("{:.3g} IN", points / points_per_inch);
    case length_unit::centimetres: return fmt::format("{:.3g} CM", points * centimetres_per_point);
    default: return fmt::format("{:.3g} PT", points);
  }
}

std::string percent_text(double percent) {
  return fmt::format("{:.3g} % ", percent);
}

double length_parse(std::string_view text, length_unit unit) {
  double number = 0;
  char letter = ' ';
  // The blank in the format skips any spaces, and one letter decides the unit: "2 cm" gives 56.7.
  // When no letter follows, `letter` stays a blank and `unit` applies.
  std::sscanf(std::string{text}.c_str(), "%lf %c", &number, &letter);
  switch (unit_of_letter(letter, unit)) {
    case length_unit::inches: return number * points_per_inch;
    case length_unit::centimetres: return number * points_per_centimetre;
    default: return number;
  }
}

void set_length_text(Widget text, double points, length_unit unit) {
  text_set(text, length_text(points, unit));
}

double parse_length_text(Widget text, length_unit unit) {
  return length_parse(text_get(text), unit);
}

}  // namespace norvu::inline ui
