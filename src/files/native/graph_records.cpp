/*
 * Saves a sheet's graphs as G records and applies such records to the graphs of a sheet. Both
 * directions walk the same field tables, so a field's letter, kind, getter and setter stay in step
 * between writing and reading. The record's name picks the table, and its value holds the graph
 * number in hexadecimal, followed for a dataset by a slash and its index. Reading makes a graph
 * when a record first names it, so none of its records has to come first.
 */
#include "files/native/graph_records.h"

#include "engine/graphs/graph_fields.h"
#include "engine/graphs/graph_table.h"
#include "files/native/fields.h"
#include "files/native/input.h"
#include "files/native/output.h"

namespace norvu::inline files {

namespace {

constexpr char type_key = 't';
constexpr char skew_key = 'R';

template <class Record>
void write_fields(nv3_output& out, std::string_view name, graph_field_table<Record> table,
                  const Record& record, std::string_view numbers) {
  out.begin_record('G', name);
  for (const graph_field<Record>& field : table) {
    const graph_value value = field.get(record);
    switch (field.kind) {
      case graph_field_kind::integer: nv3_put_int(out, field.letter, value.integer); break;
      case graph_field_kind::real: nv3_put_double(out, field.letter, value.real); break;
      case graph_field_kind::text: nv3_put_string(out, field.letter, value.text); break;
    }
  }
  out.write_record(numbers);
}

// Graphs count from 1 and datasets from 0, both in hexadecimal: the dataset at index 10 of graph 3
// gets the value 3/a.
void write_graph(nv3_output& out, const graph_def& graph, int graph_number) {
  std::string number;
  nv3_append_hex(number, graph_number);
  write_fields(out, "t", graph_window_fields(), graph, number);
  write_fields(out, "g", graph_general_fields(), graph, number);
  for (const graph_named_axis& named : graph_axes) {
    write_fields(out, named.name, graph_axis_fields(), graph.*named.axis, number);
  }
  write_fields(out, "r", graph_rotation_fields(), graph, number);

  for (int index = 0; index < graph_dataset_count; ++index) {
    if (graph_dataset_is_empty(graph.datasets[index])) continue;
    std::string numbers = number + '/';
    nv3_append_hex(numbers, index);
    write_fields(out, "d", graph_dataset_fields(), graph.datasets[index], numbers);
  }
}

template <class Record>
void read_field(const nv3_input& in, std::string_view text, graph_field_table<Record> table,
                Record& record) {
  // `front` needs a text that is not empty, which the record parser ensures by taking a key letter
  // for each field. An unknown letter costs a warning and that one field.
  const graph_field<Record>* const field = graph_field_find(table, text.front());
  if (field == nullptr) return in.warn(message::nv3_unknown_option, text);

  graph_value value;
  switch (field->kind) {
    case graph_field_kind::integer: value.integer = nv3_get_int(text); break;
    case graph_field_kind::real: value.real = nv3_get_double(text); break;
    case graph_field_kind::text: value.text = nv3_get_string(text); break;
  }
  field->set(record, value);
}

template <class Record>
void read_fields(const nv3_input& in, graph_field_table<Record> table, Record& record) {
  for (const std::string_view text : in.record().fields()) read_field(in, text, table, record);
}

/// Bars always stand side by side and stacked bars never do, whatever a later field says.
void read_general_fields(const nv3_input& in, graph_def& graph) {
  // The rule is applied at a skew field that follows a type field in the same record. Before that,
  // `graph.type` may still be what the graph had earlier. For a bar graph, a type field and then a
  // skew of 0 end with a skew of 1.
  bool type_given = false;
  for (const std::string_view text : in.record().fields()) {
    read_field(in, text, graph_general_fields(), graph);
    type_given = type_given || text.front() == type_key;
    if (text.front() != skew_key || !type_given) continue;
    if (graph.type == graph_type::bar) graph.skew = 1;
    if (graph.type == graph_type::stacked_bar) graph.skew = 0;
  }
}

graph_def& graph_of_record(const nv3_input& in) {
  const std::string_view value = in.record().value;
  // Taking the part before the slash serves both 3 and 3/a. An unreadable number becomes 0, which
  // the range check refuses.
  const int number = nv3_parse_hex(nv3_split_item(value).place).value_or(0);
  if (number < 1 || number > graph_slot_count) nv3_fail(message::graph_index_out_of_range, value);
  if (!graph_lookup(in.sheet(), number)) graph_store(in.sheet(), number, graph_record_new());
  return *graph_lookup(in.sheet(), number);
}

graph_dataset& dataset_of_record(const nv3_input& in, graph_def& graph) {
  const std::string_view value = in.record().value;
  // The fallback is -1 here, because 0 is a valid dataset index.
  const int index = nv3_parse_hex(nv3_split_item(value).detail).value_or(-1);
  if (index < 0 || index >= graph_dataset_count) {
    nv3_fail(message::dataset_index_out_of_range, value);
  }
  return graph.datasets[index];
}

}  // namespace

void nv3_write_graphs(nv3_output& out, sheet_id sheet) {
  for (int number = 1; number <= graph_slot_count; ++number) {
    if (const graph_def* graph = graph_lookup(sheet, number)) write_graph(out, *graph, number);
  }
}

void nv3_read_graph(const nv3_input& in) {
  // This comes before the name is looked at, so even a record with an unknown name creates its
  // graph.
  graph_def& graph = graph_of_record(in);
  const std::string_view name = in.record().name;
  if (name == "t") return read_fields(in, graph_window_fields(), graph);
  if (name == "g") return read_general_fields(in, graph);
  if (name == "r") return read_fields(in, graph_rotation_fields(), graph);
  if (name == "d") return read_fields(in, graph_dataset_fields(), dataset_of_record(in, graph));
  for (const graph_named_axis& named : graph_axes) {
    if (name == named.name) return read_fields(in, graph_axis_fields(), graph.*named.axis);
  }
  in.warn(message::nv3_unknown_subtype, name);
}

}  // namespace norvu::inline files
