#pragma once

// The settings of a sheet. A setter that returns bool refuses a value outside its range and then
// changes nothing. The recalculation and highlight settings do not mark the sheet modified.

#include "engine/base/collation.h"
#include "engine/base/scoped_value.h"
#include "engine/base/sheet_id.h"
#include "engine/sheet/attributes.h"

namespace norvu::inline engine {

struct page_options;
struct print_options;

/// Where the cursor goes after an entry.
enum class auto_move { off, up, down, right, left };

enum class recalc_mode { automatic, manual };
enum class recalc_method { as_needed, foreground };
inline constexpr int max_iteration_limit = 100;

/// The attributes that a copy takes from its source.
struct copy_options {
  bool formats = true;
  bool fonts = true;
  bool colors = false;
  bool justification = true;

  bool operator==(const copy_options&) const = default;
};

/// What varies from one dataset to the next in a new graph.
struct new_graph_options {
  bool vary_markers = true;
  bool vary_line_colors = true;
  bool vary_line_styles = false;
  bool vary_fill_styles = false;
  bool vary_fill_colors = true;

  bool operator==(const new_graph_options&) const = default;
};

/// The white-space threshold is a percentage of the lines.
inline constexpr int max_white_space_threshold = 100;

/// How plain text is cut into columns.
struct import_options {
  int white_space_threshold = max_white_space_threshold;  ///< 0 to 100 per cent.
  bool one_word_per_cell = false;

  bool operator==(const import_options&) const = default;
};

enum class highlight_kind { error, negative, constraint };

struct highlight {
  bool on = true;
  color_pair colors = {};

  bool operator==(const highlight&) const = default;
};

auto_move sheet_get_auto_move(sheet_id sheet);
void sheet_set_auto_move(sheet_id sheet, auto_move direction);

bool sheet_get_grid_lines(sheet_id sheet);
void sheet_set_grid_lines(sheet_id sheet, bool on);

int sheet_get_grid_color(sheet_id sheet);
void sheet_set_grid_color(sheet_id sheet, int color);

/// "Check Protection".
bool sheet_get_protection(sheet_id sheet);
void sheet_set_protection(sheet_id sheet, bool on);

// The sheet's collation table follows its two orders.
case_order sheet_get_case_order(sheet_id sheet);
void sheet_set_case_order(sheet_id sheet, case_order order);
accent_order sheet_get_accent_order(sheet_id sheet);
void sheet_set_accent_order(sheet_id sheet, accent_order order);
const collation_order& sheet_collation(sheet_id sheet);

copy_options sheet_get_copy_options(sheet_id sheet);
void sheet_set_copy_options(sheet_id sheet, copy_options options);

new_graph_options sheet_get_new_graph_options(sheet_id sheet);
void sheet_set_new_graph_options(sheet_id sheet, new_graph_options options);

import_options sheet_get_import_options(sheet_id sheet);
bool sheet_set_import_options(sheet_id sheet, import_options options);

const page_options& sheet_get_page_options(sheet_id sheet);
void sheet_set_page_options(sheet_id sheet, const page_options& options);

const print_options& sheet_get_print_options(sheet_id sheet);
void sheet_set_print_options(sheet_id sheet, const print_options& options);

recalc_mode sheet_get_recalc_mode(sheet_id sheet);
bool sheet_set_recalc_mode(sheet_id sheet, recalc_mode mode);
[[nodiscard]] scoped_value<recalc_mode> recalc_mode_scope(sheet_id sheet, recalc_mode mode);

recalc_method recalc_get_method(sheet_id sheet);
bool sheet_set_recalc_method(sheet_id sheet, recalc_method method);
[[nodiscard]] scoped_value<recalc_method> recalc_method_scope(sheet_id sheet, recalc_method method);

bool sheet_get_constraint_check(sheet_id sheet);
void sheet_set_constraint_check(sheet_id sheet, bool on);

/// Stored and saved, but without effect.
bool sheet_get_blanks_zero(sheet_id sheet);
void sheet_set_blanks_zero(sheet_id sheet, bool on);

int sheet_get_iteration_limit(sheet_id sheet);
bool sheet_set_iteration_limit(sheet_id sheet, int limit);

highlight sheet_get_highlight(sheet_id sheet, highlight_kind kind);
bool sheet_set_highlight(sheet_id sheet, highlight_kind kind, highlight look);

/// What an attribute of 0 stands for.
const cell_attrs& sheet_get_cell_defaults(sheet_id sheet);

/// Also refuses 0 for the font, the justification and the format.
bool sheet_set_cell_default(sheet_id sheet, attr_kind kind, attr_value value);

/// The default colours of unprotected cells while protection is checked.
color_pair sheet_get_unprotected_colors(sheet_id sheet);
bool sheet_set_unprotected_colors(sheet_id sheet, color_pair colors);

}  // namespace norvu::inline engine
