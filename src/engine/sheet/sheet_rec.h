#pragma once

// The record of a sheet, for the engine's own use. Everyone else goes by the sheet's id.

#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/collation.h"
#include "engine/sheet/attr_list.h"
#include "engine/sheet/cell_grid.h"
#include "engine/sheet/cell_journal.h"
#include "engine/sheet/cell_pool.h"
#include "engine/sheet/goalseek_rec.h"
#include "engine/sheet/graph_slots.h"
#include "engine/sheet/name_list.h"
#include "engine/sheet/page_options.h"
#include "engine/sheet/print_options.h"
#include "engine/sheet/range_index.h"
#include "engine/sheet/recalc_state.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/size_list.h"
#include "engine/sheet/view_damage.h"

namespace norvu::inline engine {

struct find_state;
struct undo_rec;

/// Frees the records that Undo and Find keep with a sheet. Both are defined in engine/edit/, and so
/// is this, where they are complete.
struct edit_record_deleter {
  void operator()(undo_rec* undo) const;
  void operator()(find_state* find) const;
};

/// What a new sheet starts with, before the X resources or a file set it.
namespace sheet_defaults {
inline constexpr color_pair cell_colors{sheet_color::black, sheet_color::white};
inline constexpr color_pair unprotected_colors{sheet_color::black, sheet_color::green};
/// The error, negative and constraint highlights, in the order of `highlight_kind`.
inline constexpr std::array<highlight, 3> highlights{
    {{true, {sheet_color::magenta, sheet_color::black}},
     {true, {sheet_color::red, sheet_color::white}},
     {true, {sheet_color::magenta, sheet_color::black}}}};
inline constexpr int grid_color = sheet_color::blue;
inline constexpr int places = 8;
}  // namespace sheet_defaults

struct sheet_settings {
  cell_attrs cell_defaults{.font_family = font_families::helvetica,
                           .font_size = font_size_of_points(12),
                           .font_style = cell_font_style::normal,
                           .colors = sheet_defaults::cell_colors,
                           .justification = cell_justification::automatic,
                           .protection = cell_protection::unprotected,
                           .format = cell_format::general,
                           .places = sheet_defaults::places,
                           .wrap = cell_wrap::off,
                           .underline = cell_underline::off};
  color_pair unprotected_colors = sheet_defaults::unprotected_colors;
  std::array<highlight, 3> highlights = sheet_defaults::highlights;
  bool grid_lines = true;
  int grid_color = sheet_defaults::grid_color;
  auto_move move_after_entry = auto_move::off;
  bool check_protection = false;
  case_order cases = {};
  accent_order accents = {};
  recalc_mode mode = recalc_mode::automatic;
  recalc_method method = recalc_method::as_needed;
  bool check_constraints = false;
  bool blanks_zero = false;
  int iteration_limit = 0;
  copy_options copying;
  new_graph_options new_graphs;
  import_options importing;
  page_options page;
  print_options print;
};

/// What label overflow (engine/display/overflow.h) remembers between marking and refreshing.
struct overflow_state {
  std::vector<cell_address> marked;
  int bulk_changes = 0;
};

/// Rows of one column whose formulas are known to be up to date in this pass, so that ranges
/// over them need not be searched again.
struct settled_rows {
  int first_row = 0;
  int last_row = 0;
  std::uint32_t newest_generation = 0;
  change_stamp stamp = {};
};

/// Whether the message line can still take an error of the recalculation at hand. The end of a
/// recalculation that showed none clears the line, but the first one of a sheet leaves what
/// came before it, such as a report of the file it was read from.
enum class status_slot { first, open, taken };

struct recalc_rec {
  range_index<std::monostate> changes;
  recalc_state state;
  status_slot status = status_slot::first;
  std::uint32_t passes = 0;
  /// Advanced by every pass that finds dirty formulas.
  std::uint32_t generation = 0;
  /// By column.
  std::vector<settled_rows> settled;

  /// Since the last pass began, formulas have been computed in natural order only, no cycle has
  /// been met, no formula has come to refer to other cells than it did, and formulas have been
  /// linked only at the addresses in `linked_formulas`, with the newest generation. When, besides,
  /// no formula is stale, each is at least as new as its precedents; and when those addresses lie
  /// in the noted changes, a pass need only visit the formulas that its changes reach.
  bool generations_ordered = false;
  std::vector<cell_address> linked_formulas;
  /// Off only to compare passes with and without it.
  bool keep_to_reach = true;
  /// The passes that kept to it.
  std::uint32_t passes_within_reach = 0;

  /// A formula was linked.
  void note_linked(const cell_rec& cell) {
    constexpr std::size_t most_remembered = 32;
    if (state.running || cell.generation != generation ||
        linked_formulas.size() == most_remembered) {
      generations_ordered = false;
    } else if (linked_formulas.empty() || linked_formulas.back() != cell.address()) {
      linked_formulas.push_back(cell.address());
    }
  }
};

struct sheet_rec {
  sheet_rec();
  ~sheet_rec();

  cell_pool& pool(pool_mask one) { return pools[std::countr_zero(static_cast<unsigned>(one))]; }
  size_list& sizes(sheet_axis axis) { return axis == sheet_axis::row ? heights : widths; }
  attr_list& attributes(attr_kind kind) { return attr_lists[static_cast<int>(kind)]; }

  // The pools come first: the journal and the undo record hold cells of theirs.
  std::array<cell_pool, 5> pools;
  int pool_locks = 0;
  cell_grid grid;

  std::array<attr_list, attr_kind_count> attr_lists;
  std::optional<packed_range> unprotected_extent;
  size_list heights;
  size_list widths;
  name_list names;
  graph_slots graphs;

  sheet_settings settings;
  collation_order collation;
  bool modified = false;
  /// Destroyed while it was locked, and waiting to be freed.
  bool doomed = false;

  overflow_state overflow;
  view_damage damage;
  recalc_rec recalc;
  goalseek_rec goalseek;
  cell_journal journal;
  std::unique_ptr<undo_rec, edit_record_deleter> undo;
  std::unique_ptr<find_state, edit_record_deleter> find;
};

/// By id; the first slot stays empty.
extern std::array<std::unique_ptr<sheet_rec>, max_sheets + 1> sheet_table;

/// The sheet must exist.
inline sheet_rec& sheet_get(sheet_id sheet) {
  return *sheet_table[static_cast<int>(sheet)];
}

}  // namespace norvu::inline engine
