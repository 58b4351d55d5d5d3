/*
 * Carries the fields of one settings record between bound variables and a file, in either
 * direction. Writing follows the caller's list. Reading follows the record: each field is looked
 * up by its key letter, so their order is free, a missing field leaves its variable as the caller
 * set it, and a repeated one overrides the earlier if it is accepted.
 */
#include "files/native/setting_fields.h"

#include <algorithm>
#include <cmath>

#include "files/native/fields.h"
#include "files/native/input.h"

namespace norvu::inline files {

namespace {

void put(nv3_output& out, char key, const std::vector<bound_number>& bound) {
  std::vector<int> numbers;
  numbers.reserve(bound.size());
  for (const bound_number& number : bound) numbers.push_back(number.get());
  nv3_put_ints(out, key, numbers);
}

void put(nv3_output& out, char key, const bound_scale& scale) {
  nv3_put_double(out, key, scale.variable);
}

void put(nv3_output& out, char key, const bound_text& text) {
  if (text.is_written) nv3_put_string(out, key, text.variable);
}

// Each of these returns false, and changes nothing, for a value out of bounds.

bool get(std::string_view field, const std::vector<bound_number>& bound) {
  std::vector<int> numbers(bound.size());
  nv3_get_ints(field, numbers);
  // Every number is checked before the first is stored, so a bad second number cannot leave the
  // first one changed.
  if (!std::ranges::equal(bound, numbers, &bound_number::accepts)) return false;
  for (std::size_t i = 0; i < bound.size(); ++i) bound[i].set(numbers[i]);
  return true;
}

bool get(std::string_view field, const bound_scale& scale) {
  const double number = nv3_get_double(field);
  // The test for a finite number also refuses NaN, which the comparison with 0 would let through.
  if (!std::isfinite(number) || number <= 0) return false;
  scale.variable = number;
  return true;
}

bool get(std::string_view field, const bound_text& text) {
  // A text that is too long is cut, not refused, so this overload never returns false.
  text.variable = nv3_get_string(field).substr(0, text.max_length);
  return true;
}

}  // namespace

bool setting_exchange::operator()(std::initializer_list<setting_field> fields) const {
  if (!is_reading()) {
    for (const setting_field& field : fields) {
      std::visit([&](const auto& bound) { put(*out_, field.key, bound); }, field.binding);
    }
    return false;
  }

  for (const std::string_view text : in_->record().fields()) {
    const auto* const field = std::ranges::find(fields, text.front(), &setting_field::key);
    if (field == fields.end()) {
      in_->warn(message::nv3_unknown_option, text);
    } else if (!std::visit([&](const auto& bound) { return get(text, bound); }, field->binding)) {
      in_->warn(message::nv3_option_out_of_bounds, text);
    }
  }
  return true;
}

}  // namespace norvu::inline files
