#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/sheet_id.h"
#include "engine/graphs/graph_codes.h"
#include "engine/graphs/graph_type.h"

// The definition of a chart. Its members are read and written directly; graph_fields.h reaches
// them by file letter. No change marks the sheet modified or redraws anything.

namespace norvu::inline charts {
/// What the last rendering left for picking and printing. The charts define it.
struct graph_holder;
}  // namespace norvu::inline charts

namespace norvu::inline engine {

/// An integer field that keeps only the low `Width` bits of what it is given.
template <int Width, class Value = int>
class graph_bits {
 public:
  constexpr graph_bits(Value value = {})
      : bits_{static_cast<unsigned char>(static_cast<unsigned>(value) % (1U << Width))} {}
  constexpr operator Value() const { return static_cast<Value>(bits_); }

 private:
  unsigned char bits_;
};

using graph_flag = graph_bits<1>;
using graph_code = graph_bits<5>;  ///< A colour number or a font code.

/// In a title, axis, legend or annotation font, 0 stands for the graph's own family, style or size.
template <class Code>
struct graph_font {
  Code family = 0;
  Code style = 0;
  Code size = 0;
};

struct graph_axis {
  graph_bits<3> axis_f{};  ///< Saved and restored; nothing is drawn from it.
  graph_flag log{};
  graph_code axis_color{};
  graph_code grid_color{};
  graph_flag auto_tick = 1;
  graph_bits<8> ticks = 11;
  graph_bits<8> minor_ticks{};
  graph_code tick_color{};
  graph_font<graph_code> tick_font{};
  graph_flag tick_out = 1;
  graph_flag grid_lines{};
  graph_flag exploded{};
  graph_flag auto_scale = 1;
  float scale_min = 0;
  float scale_max = 100;
  std::string label{};
  graph_code label_color{};
  graph_font<graph_code> label_font{};
};

/// A range is the text of a cell block or a range name; the empty text means "not set".
struct graph_dataset {
  std::string x_range{};
  std::string y_range{};
  std::string z_range{};
  std::string min_range{};
  std::string max_range{};
  std::string med_range{};
  std::string varlo_range{};
  std::string varhi_range{};
  std::string anno_range{};
  std::string legend{};
  int legend_color = graph_color::inherit;
  graph_font<int> legend_font{};
  int annot_color = graph_color::inherit;
  graph_font<int> annot_font{};
  int marker = graph_marker::none;
  int line_style = graph_line::solid;
  int line_width = graph_line_width::thin;
  int line_color = graph_color::inherit;
  int segment_type = graph_segment::line;
  int disabled = 0;
  int fill_style = graph_fill::none;
  int fill_color = graph_color::inherit;
  int hist = 0;
  int shade_type = graph_shade::none;
};

/// One of a dataset's range texts: `dataset.*range`.
using graph_range_member = std::string graph_dataset::*;

inline constexpr std::array<graph_range_member, 9> graph_dataset_ranges = {
    &graph_dataset::x_range,     &graph_dataset::y_range,     &graph_dataset::z_range,
    &graph_dataset::min_range,   &graph_dataset::max_range,   &graph_dataset::med_range,
    &graph_dataset::varlo_range, &graph_dataset::varhi_range, &graph_dataset::anno_range};

inline constexpr int graph_dataset_count = 20;

struct graph_def {
  sheet_id sheet{};
  int number = 0;  ///< 1..100 in a sheet, -1..-25 for a temporary graph.
  /// Given anew whenever a record is stored in a slot, so that a graph made again under a number
  /// is told from the one that had it before.
  std::uint64_t identity = 0;
  std::string name = "Untitled";
  /// None until first drawn. A holder never changes, so copies of a graph may share it.
  std::shared_ptr<const graph_holder> holder;
  float width = 55;   ///< In characters of the window's standard font.
  float height = 25;  ///< In lines of that font.
  graph_bits<4, graph_type> type = graph_type::xy;
  graph_code foreground_color = graph_color::black;
  graph_code background_color = graph_color::white;
  graph_font<graph_code> font{3, 2, 4};  ///< Helvetica, bold, 14 points.
  std::string title = "Untitled";
  graph_font<graph_code> title_font{};
  graph_code title_color{};
  graph_flag live_redraw{};
  graph_flag legend{};
  graph_flag skew{};
  graph_flag three_d{};
  graph_axis x;
  graph_axis y;
  graph_axis yaux;
  graph_axis z;
  float rotate_theta = 0.7853982F;  ///< In radians.
  float rotate_phi = -0.7853982F;
  std::array<graph_dataset, graph_dataset_count> datasets;
};

/// The record that every new graph copies. It starts with the values above; the settings reader
/// changes it once, at start-up.
graph_def& graph_defaults_get();

/// A copy of the defaults that is in no slot yet.
std::unique_ptr<graph_def> graph_record_new();

/// True when every text is empty and every number is 0, which a default dataset is not. An empty
/// dataset is neither saved, drawn nor adjusted by a move.
bool graph_dataset_is_empty(const graph_dataset& dataset);

void graph_set_all_datasets_no_line(graph_def& graph);
void graph_set_all_datasets_segment_type(graph_def& graph, int segment_type);
void graph_set_all_datasets_hist(graph_def& graph, int hist);

}  // namespace norvu::inline engine
