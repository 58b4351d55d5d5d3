/*
 * Ties file letters to graph members in tables built at compile time. Each entry pairs a letter
 * with a kind and two plain functions, which pass the member through a graph_value by way of the
 * load and store overload that fits its type. Callers receive the tables as spans, so code that
 * walks a table picks up a new entry by itself. A letter has a meaning only together with its
 * table: 'w' is the window's width in one and a title font size in another.
 */
#include "engine/graphs/graph_fields.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace norvu::inline engine {

namespace {

graph_value load(int field) {
  // The members not named keep their defaults, 0 and the empty text. The test for an empty dataset
  // relies on this, as it looks at text and integer whatever the kind.
  return {.integer = field};
}
graph_value load(float field) {
  return {.real = field};
}
graph_value load(const std::string& field) {
  return {.text = field};
}
template <int Width, class Value>
graph_value load(graph_bits<Width, Value> field) {
  // The inner cast unpacks the bits, and the outer one is needed because graph_type, a scoped
  // enumeration, does not turn into int by itself.
  return {.integer = static_cast<int>(static_cast<Value>(field))};
}

void store(int& field, const graph_value& value) {
  // A plain int keeps the whole number, so that a dataset code without a name comes back
  // unchanged.
  field = value.integer;
}
void store(float& field, const graph_value& value) {
  field = graph_to_float(value.real);
}
void store(std::string& field, const graph_value& value) {
  field = value.text;
}
template <int Width, class Value>
void store(graph_bits<Width, Value>& field, const graph_value& value) {
  // The assignment goes through the graph_bits constructor, which cuts off the high bits: in a
  // five-bit field 33 becomes 1 and -1 becomes 31.
  field = static_cast<Value>(value.integer);
}

// Whatever is neither a string nor a float counts as an integer, packed bits and the chart type
// included. A member of another sort, such as a double, needs a case here and its own load and
// store.
template <class Field>
constexpr graph_field_kind kind_of = std::is_same_v<Field, std::string> ? graph_field_kind::text
                                     : std::is_same_v<Field, float>     ? graph_field_kind::real
                                                                        : graph_field_kind::integer;

// Declared without a body, because it serves only inside decltype, to deduce the record type from
// a member pointer.
template <class Record, class Field>
Record owner_of(Field Record::*);

/// The field that a member pointer leads to, or a member pointer and then one into that member.
template <auto Member, auto... Inner>
constexpr auto field(char letter) {
  using record = decltype(owner_of(Member));
  using type = std::remove_cvref_t<decltype(((std::declval<record>().*Member).*....*Inner))>;
  // The fold applies the member pointers from left to right, so title_font followed by family
  // reaches r.title_font.family; without inner pointers it is the member itself. The lambdas
  // capture nothing, which lets them become the function pointers that graph_field stores.
  return graph_field<record>{
      letter, kind_of<type>, [](const record& r) { return load(((r.*Member).*....*Inner)); },
      [](record& r, const graph_value& value) { store(((r.*Member).*....*Inner), value); }};
}

using packed_font = graph_font<graph_code>;
using dataset_font = graph_font<int>;

constexpr graph_field<graph_def> window_fields[] = {
    field<&graph_def::name>('N'),
    field<&graph_def::width>('w'),
    field<&graph_def::height>('h'),
};

// Case matters: 'f' is the foreground colour and 'F' the font family. The type has four bits, so a
// stored 16 reads back as 0.
constexpr graph_field<graph_def> general_fields[] = {
    field<&graph_def::type>('t'),
    field<&graph_def::foreground_color>('f'),
    field<&graph_def::background_color>('b'),
    field<&graph_def::font, &packed_font::family>('F'),
    field<&graph_def::font, &packed_font::style>('S'),
    field<&graph_def::font, &packed_font::size>('s'),
    field<&graph_def::title>('T'),
    field<&graph_def::title_font, &packed_font::family>('u'),
    field<&graph_def::title_font, &packed_font::style>('v'),
    field<&graph_def::title_font, &packed_font::size>('w'),
    field<&graph_def::title_color>('x'),
    field<&graph_def::live_redraw>('r'),
    field<&graph_def::legend>('l'),
    field<&graph_def::skew>('R'),
    field<&graph_def::three_d>('d'),
};

// One table serves all four axes, since its functions take the axis and not the graph. Both tick
// counts have eight bits, so 300 is kept as 44.
constexpr graph_field<graph_axis> axis_fields[] = {
    field<&graph_axis::axis_f>('f'),
    field<&graph_axis::log>('l'),
    field<&graph_axis::axis_color>('a'),
    field<&graph_axis::grid_color>('g'),
    field<&graph_axis::auto_tick>('t'),
    field<&graph_axis::ticks>('N'),
    field<&graph_axis::minor_ticks>('n'),
    field<&graph_axis::tick_color>('c'),
    field<&graph_axis::tick_font, &packed_font::family>('F'),
    field<&graph_axis::tick_font, &packed_font::style>('S'),
    field<&graph_axis::tick_font, &packed_font::size>('s'),
    field<&graph_axis::tick_out>('o'),
    field<&graph_axis::grid_lines>('G'),
    field<&graph_axis::exploded>('x'),
    field<&graph_axis::auto_scale>('A'),
    field<&graph_axis::scale_min>('m'),
    field<&graph_axis::scale_max>('M'),
    field<&graph_axis::label>('L'),
    field<&graph_axis::label_color>('C'),
    field<&graph_axis::label_font, &packed_font::family>('u'),
    field<&graph_axis::label_font, &packed_font::style>('v'),
    field<&graph_axis::label_font, &packed_font::size>('w'),
};

// These cannot join the general table, where 't' already stands for the chart type and a search by
// letter stops at the first match.
constexpr graph_field<graph_def> rotation_fields[] = {
    field<&graph_def::rotate_theta>('t'),
    field<&graph_def::rotate_phi>('p'),
};

// The test for an empty dataset walks this table, so a member without an entry here does not count
// there. A real field would need that test extended.
constexpr graph_field<graph_dataset> dataset_fields[] = {
    field<&graph_dataset::x_range>('x'),
    field<&graph_dataset::y_range>('y'),
    field<&graph_dataset::z_range>('z'),
    field<&graph_dataset::min_range>('L'),
    field<&graph_dataset::max_range>('H'),
    field<&graph_dataset::med_range>('M'),
    field<&graph_dataset::varlo_range>('U'),
    field<&graph_dataset::varhi_range>('V'),
    field<&graph_dataset::anno_range>('A'),
    field<&graph_dataset::legend>('T'),
    field<&graph_dataset::legend_color>('c'),
    field<&graph_dataset::legend_font, &dataset_font::family>('F'),
    field<&graph_dataset::legend_font, &dataset_font::style>('S'),
    field<&graph_dataset::legend_font, &dataset_font::size>('s'),
    field<&graph_dataset::annot_color>('C'),
    field<&graph_dataset::annot_font, &dataset_font::family>('u'),
    field<&graph_dataset::annot_font, &dataset_font::style>('v'),
    field<&graph_dataset::annot_font, &dataset_font::size>('w'),
    field<&graph_dataset::marker>('m'),
    field<&graph_dataset::line_style>('l'),
    field<&graph_dataset::line_width>('W'),
    field<&graph_dataset::line_color>('h'),
    field<&graph_dataset::segment_type>('f'),
    field<&graph_dataset::disabled>('d'),
    field<&graph_dataset::fill_style>('a'),
    field<&graph_dataset::fill_color>('b'),
    field<&graph_dataset::hist>('q'),
    field<&graph_dataset::shade_type>('r'),
};

}  // namespace

graph_field_table<graph_def> graph_window_fields() {
  // The span points at an array that lives as long as the program, so callers may keep it.
  return window_fields;
}
graph_field_table<graph_def> graph_general_fields() {
  return general_fields;
}
graph_field_table<graph_axis> graph_axis_fields() {
  return axis_fields;
}
graph_field_table<graph_def> graph_rotation_fields() {
  return rotation_fields;
}
graph_field_table<graph_dataset> graph_dataset_fields() {
  return dataset_fields;
}

float graph_to_float(double value) {
  using limits = std::numeric_limits<float>;
  // The check comes before the cast because converting a double outside float's range is
  // undefined. With a largest float of about 3.4e38, 1e39 gives infinity and -1e39 minus infinity.
  // A NaN fails the comparison and passes through the cast as NaN.
  if (std::abs(value) > limits::max()) return value < 0 ? -limits::infinity() : limits::infinity();
  return static_cast<float>(value);
}

}  // namespace norvu::inline engine
