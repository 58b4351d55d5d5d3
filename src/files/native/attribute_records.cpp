/*
 * Converts cell attributes to and from their text forms: lettered fields in a C record, and R
 * records that give a range a value. The table attribute_keys drives both directions, so an
 * attribute has the same letter and count of numbers in either form, and output follows the
 * table's order. What is read passes through accept, which checks bounds and has colours
 * allocated, before it changes a cell or a list.
 */
#include "files/native/attribute_records.h"

#include <array>

#include "engine/sheet/cell_props.h"
#include "files/native/fields.h"
#include "files/native/input.h"
#include "files/native/output.h"
#include "files/ports/file_window_port.h"

namespace norvu::inline files {

namespace {

struct attribute_key {
  char letter;
  attr_kind kind;
  std::size_t numbers = 1;
};

/// In the order of the file.
constexpr attribute_key attribute_keys[] = {
    {'f', attr_kind::format, 2},  {'c', attr_kind::colors, 2},   {'j', attr_kind::justification},
    {'p', attr_kind::protection}, {'F', attr_kind::font_family}, {'s', attr_kind::font_size},
    {'S', attr_kind::font_style}, {'w', attr_kind::wrap},        {'U', attr_kind::underline},
};

const attribute_key* find_key(std::string_view letter) {
  for (const attribute_key& key : attribute_keys) {
    if (letter == std::string_view{&key.letter, 1}) return &key;
  }
  return nullptr;
}

/// An attribute as the one or two numbers that stand for it in a file.
struct attribute_numbers {
  // The span points into this object and must not outlive it. Reading through a one-number key
  // leaves the second number at 0.
  std::span<int> of(const attribute_key& key) { return {numbers.data(), key.numbers}; }
  attr_value value() const { return {numbers[0], numbers[1]}; }

  std::array<int, 2> numbers{};
};

attribute_numbers numbers_of(attr_value value) {
  return {{value.first, value.second}};
}

bool is_set(const cell_attrs& attrs, attr_kind kind) {
  const attr_value value = attr_get(attrs, kind);
  // Colours count as set when either half is: foreground 0 with background 3 is set.
  return value.first != 0 || (kind == attr_kind::colors && value.second != 0);
}

/// Whether the value is within bounds; a colour that is can be shown from now on.
bool accept(attr_kind kind, attr_value value) {
  if (!attr_valid(kind, value)) return false;
  if (kind == attr_kind::colors) nv3_allocate_colors({value.first, value.second});
  return true;
}

}  // namespace

void nv3_allocate_colors(color_pair colors) {
  file_window().allocate_color(colors.foreground);
  file_window().allocate_color(colors.background);
}

void nv3_put_attributes(nv3_output& out, const cell_attrs& attrs, const cell_attrs& inherited) {
  for (const attribute_key& key : attribute_keys) {
    // An unset value is still written when the inherited one is set: underline 0 under an
    // inherited 1 goes out as 0, or reading would leave the 1 in place.
    if (!is_set(attrs, key.kind) && !is_set(inherited, key.kind)) continue;
    nv3_put_ints(out, key.letter, numbers_of(attr_get(attrs, key.kind)).of(key));
  }
}

void nv3_read_attribute(const nv3_input& in, std::string_view field, cell_attrs& attrs) {
  const attribute_key* const key = find_key(field.substr(0, 1));
  if (key == nullptr) return in.warn(message::nv3_unknown_option, field);

  attribute_numbers read;
  nv3_get_ints(field, read.of(*key));
  // Malformed digits fail in nv3_get_ints, whereas a well-formed value out of bounds only brings a
  // warning and leaves attrs untouched.
  if (!accept(key->kind, read.value())) return in.warn(message::nv3_option_out_of_bounds, field);
  attr_put(attrs, key->kind, read.value());
}

void nv3_write_attr_lists(nv3_output& out, sheet_id sheet) {
  for (const attribute_key& key : attribute_keys) {
    for (const attr_node& node : attr_list_nodes(sheet, key.kind)) {
      out.begin_record('R', {&key.letter, 1});
      std::string& value = out.begin_value().append(range_to_text(node.range)) += '/';
      nv3_append_hex(value, numbers_of(node.value).of(key));
      out.end_record();
    }
  }
}

void nv3_read_attr_list(const nv3_input& in) {
  const nv3_record& record = in.record();
  const attribute_key* const key = find_key(record.name);
  if (key == nullptr) return in.warn(message::nv3_unknown_subtype, record.name);

  const nv3_item item = nv3_split_item(record.value);
  const std::optional<packed_range> range = range_parse(item.place);
  attribute_numbers read;
  // A value without a slash has an empty detail, which does not parse, so it fails here too.
  if (!range || !nv3_parse_hex(item.detail, read.of(*key))) {
    nv3_fail(message::nv3_bad_record, record.value);
  }
  if (!accept(key->kind, read.value())) {
    return in.warn(message::nv3_record_out_of_bounds, record.value);
  }
  cell_prop_append(in.sheet(), *range, key->kind, read.value());
}

}  // namespace norvu::inline files
