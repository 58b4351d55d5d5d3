#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/graphs/graph_def.h"

// The fields of a graph by their letters, for code that treats them all alike. Each table is in the
// order of the file.

namespace norvu::inline engine {

enum class graph_field_kind { integer, real, text };

/// The value of a field; only the member that its kind names counts.
struct graph_value {
  int integer = 0;
  double real = 0;
  std::string text{};
};

/// A field of a graph_def, a graph_axis or a graph_dataset.
template <class Record>
struct graph_field {
  char letter;
  graph_field_kind kind;
  graph_value (*get)(const Record&);
  /// Keeps the bits that the field has, and rounds a real to single precision.
  void (*set)(Record&, const graph_value&);
};

template <class Record>
using graph_field_table = std::span<const graph_field<Record>>;

graph_field_table<graph_def> graph_window_fields();       ///< Record Gt: name and size.
graph_field_table<graph_def> graph_general_fields();      ///< Record Gg.
graph_field_table<graph_axis> graph_axis_fields();        ///< Records Gx, Gy, Gyaux and Gz.
graph_field_table<graph_def> graph_rotation_fields();     ///< Record Gr.
graph_field_table<graph_dataset> graph_dataset_fields();  ///< Record Gd.

/// The field with this letter, or null.
template <class Record>
const graph_field<Record>* graph_field_find(graph_field_table<Record> table, char letter) {
  for (const graph_field<Record>& field : table) {
    if (field.letter == letter) return &field;
  }
  return nullptr;
}

struct graph_named_axis {
  std::string_view name;  ///< The name of its record.
  graph_axis graph_def::*axis;
};

inline constexpr graph_named_axis graph_axes[] = {
    {"x", &graph_def::x}, {"y", &graph_def::y}, {"yaux", &graph_def::yaux}, {"z", &graph_def::z}};

/// The nearest value in single precision; infinite when there is none.
float graph_to_float(double value);

}  // namespace norvu::inline engine
