/*
 * Supplies the two steps that `match` alternates over one cursor: literal text is taken from the
 * line while the pattern view shrinks, then a field is read by its type. Character and number
 * fields are assigned only when a value was there.
 */
#include "files/version2/line_pattern.h"

namespace norvu::inline files {

namespace nv2 {
namespace {

template <class Value>
bool store(std::optional<Value> value, Value& field) {
  if (value) field = *value;
  return value.has_value();
}

}  // namespace

bool take_field(text_cursor& text, char& field) {
  return store(text.character(), field);
}
bool take_field(text_cursor& text, int& field) {
  return store(text.integer(), field);
}
bool take_field(text_cursor& text, double& field) {
  return store(text.real(), field);
}

bool take_field(text_cursor& text, std::string_view& field) {
  field = text.word();
  return !field.empty();
}

bool take_literals(text_cursor& text, std::string_view& pattern) {
  // With "%:%" the first call removes just "%"; the second takes ":" from the text and removes
  // ":%".
  while (!pattern.empty()) {
    const std::string_view next = pattern.substr(0, 1);
    pattern.remove_prefix(1);
    if (next == "%") break;
    if (next == " ") {
      text.skip_white_space();
    } else if (!text.skip(next)) {
      return false;
    }
  }
  return true;
}

}  // namespace nv2

}  // namespace norvu::inline files
