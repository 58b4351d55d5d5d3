/*
 * Reads and writes the settings held in each sheet's record. Getters go through settings_of;
 * setters that must mark the sheet modified go through modify, and the rest write through
 * settings_of directly. Setters that can refuse a value test it before either call, so a refusal
 * leaves both the settings and the modified mark untouched. The collation table is derived from
 * the case and accent orders and is rebuilt whenever either is set.
 */
#include "engine/sheet/settings.h"

#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

sheet_settings& settings_of(sheet_id sheet) {
  return sheet_get(sheet).settings;
}

// Marks the sheet even when the value written equals the old one, so call it only once the new
// value has been accepted.
sheet_settings& modify(sheet_id sheet) {
  sheet_set_modified(sheet);
  return settings_of(sheet);
}

// Reads both orders from the stored settings, so the new order must be written before this runs.
void rebuild_collation(sheet_id sheet) {
  sheet_rec& rec = sheet_get(sheet);
  rec.collation = collation_build(rec.settings.cases, rec.settings.accents);
}

bool colors_valid(color_pair colors) {
  return attr_valid(attr_kind::colors, {colors.foreground, colors.background});
}

/// Whether a cell could not be shown with a default of 0.
bool default_is_required(attr_kind kind) {
  // In a cell, 0 means "use the sheet default", so for these kinds a default of 0 would leave
  // nothing to fall back on. Kinds not listed, such as colours and protection, are held only to
  // attr_valid.
  return kind == attr_kind::font_family || kind == attr_kind::font_size ||
         kind == attr_kind::font_style || kind == attr_kind::justification ||
         kind == attr_kind::format;
}

}  // namespace

auto_move sheet_get_auto_move(sheet_id sheet) {
  return settings_of(sheet).move_after_entry;
}

void sheet_set_auto_move(sheet_id sheet, auto_move direction) {
  modify(sheet).move_after_entry = direction;
}

bool sheet_get_grid_lines(sheet_id sheet) {
  return settings_of(sheet).grid_lines;
}

void sheet_set_grid_lines(sheet_id sheet, bool on) {
  modify(sheet).grid_lines = on;
}

int sheet_get_grid_color(sheet_id sheet) {
  return settings_of(sheet).grid_color;
}

void sheet_set_grid_color(sheet_id sheet, int color) {
  modify(sheet).grid_color = color;
}

bool sheet_get_protection(sheet_id sheet) {
  return settings_of(sheet).check_protection;
}

// Stores only the switch; the protection attributes of the cells and of the defaults stay as they
// are.
void sheet_set_protection(sheet_id sheet, bool on) {
  modify(sheet).check_protection = on;
}

case_order sheet_get_case_order(sheet_id sheet) {
  return settings_of(sheet).cases;
}

void sheet_set_case_order(sheet_id sheet, case_order order) {
  modify(sheet).cases = order;
  rebuild_collation(sheet);
}

accent_order sheet_get_accent_order(sheet_id sheet) {
  return settings_of(sheet).accents;
}

void sheet_set_accent_order(sheet_id sheet, accent_order order) {
  modify(sheet).accents = order;
  rebuild_collation(sheet);
}

// The reference is to the table in the sheet's record, which the next change of case or accent
// order overwrites.
const collation_order& sheet_collation(sheet_id sheet) {
  return sheet_get(sheet).collation;
}

copy_options sheet_get_copy_options(sheet_id sheet) {
  return settings_of(sheet).copying;
}

void sheet_set_copy_options(sheet_id sheet, copy_options options) {
  modify(sheet).copying = options;
}

new_graph_options sheet_get_new_graph_options(sheet_id sheet) {
  return settings_of(sheet).new_graphs;
}

void sheet_set_new_graph_options(sheet_id sheet, new_graph_options options) {
  modify(sheet).new_graphs = options;
}

import_options sheet_get_import_options(sheet_id sheet) {
  return settings_of(sheet).importing;
}

bool sheet_set_import_options(sheet_id sheet, import_options options) {
  // Both ends are allowed: 0 and 100 pass, -1 and 101 are refused, and then one_word_per_cell is
  // not stored either.
  if (options.white_space_threshold < 0 ||
      options.white_space_threshold > max_white_space_threshold)
    return false;
  modify(sheet).importing = options;
  return true;
}

const page_options& sheet_get_page_options(sheet_id sheet) {
  return settings_of(sheet).page;
}

// The numbers of the enumerations are stored unchecked; page_size_points later reads an unknown
// size as Letter.
void sheet_set_page_options(sheet_id sheet, const page_options& options) {
  modify(sheet).page = options;
}

const print_options& sheet_get_print_options(sheet_id sheet) {
  return settings_of(sheet).print;
}

void sheet_set_print_options(sheet_id sheet, const print_options& options) {
  modify(sheet).print = options;
}

recalc_mode sheet_get_recalc_mode(sheet_id sheet) {
  return settings_of(sheet).mode;
}

bool sheet_set_recalc_mode(sheet_id sheet, recalc_mode mode) {
  // An enumeration variable can hold a number that names no enumerator, for instance after a cast
  // from an integer, so the accepted modes are listed.
  if (mode != recalc_mode::automatic && mode != recalc_mode::manual) return false;
  settings_of(sheet).mode = mode;
  return true;
}

// Unlike sheet_set_recalc_mode, this passes the mode on without testing it. The caller must keep
// the result in a variable, since a discarded one is destroyed at the end of the statement.
scoped_value<recalc_mode> recalc_mode_scope(sheet_id sheet, recalc_mode mode) {
  return {settings_of(sheet).mode, mode};
}

recalc_method recalc_get_method(sheet_id sheet) {
  return settings_of(sheet).method;
}

bool sheet_set_recalc_method(sheet_id sheet, recalc_method method) {
  if (method != recalc_method::as_needed && method != recalc_method::foreground) return false;
  settings_of(sheet).method = method;
  return true;
}

scoped_value<recalc_method> recalc_method_scope(sheet_id sheet, recalc_method method) {
  return {settings_of(sheet).method, method};
}

bool sheet_get_constraint_check(sheet_id sheet) {
  return settings_of(sheet).check_constraints;
}

void sheet_set_constraint_check(sheet_id sheet, bool on) {
  settings_of(sheet).check_constraints = on;
}

bool sheet_get_blanks_zero(sheet_id sheet) {
  return settings_of(sheet).blanks_zero;
}

void sheet_set_blanks_zero(sheet_id sheet, bool on) {
  settings_of(sheet).blanks_zero = on;
}

int sheet_get_iteration_limit(sheet_id sheet) {
  return settings_of(sheet).iteration_limit;
}

bool sheet_set_iteration_limit(sheet_id sheet, int limit) {
  // A limit of 0 is accepted, as is max_iteration_limit itself; 101 is refused.
  if (limit < 0 || limit > max_iteration_limit) return false;
  settings_of(sheet).iteration_limit = limit;
  return true;
}

color_pair sheet_get_unprotected_colors(sheet_id sheet) {
  return settings_of(sheet).unprotected_colors;
}

bool sheet_set_unprotected_colors(sheet_id sheet, color_pair colors) {
  if (!colors_valid(colors)) return false;
  modify(sheet).unprotected_colors = colors;
  return true;
}

highlight sheet_get_highlight(sheet_id sheet, highlight_kind kind) {
  // The kind is used directly as an index, error being 0, negative 1 and constraint 2, so it must
  // be one of the enumerators.
  return settings_of(sheet).highlights[static_cast<int>(kind)];
}

bool sheet_set_highlight(sheet_id sheet, highlight_kind kind, highlight look) {
  // The colours must be valid even when the highlight is switched off.
  if (!colors_valid(look.colors)) return false;
  settings_of(sheet).highlights[static_cast<int>(kind)] = look;
  return true;
}

const cell_attrs& sheet_get_cell_defaults(sheet_id sheet) {
  return settings_of(sheet).cell_defaults;
}

bool sheet_set_cell_default(sheet_id sheet, attr_kind kind, attr_value value) {
  // Only the first part of the value is tested for 0. A format of 0 is refused even if attr_valid
  // accepts it, while a protection of 0 depends on attr_valid alone.
  if (!attr_valid(kind, value) || (value.first == 0 && default_is_required(kind))) return false;
  // The change reaches cells that defer to the default without touching them: the protection
  // checks, for one, look the default up at each query.
  attr_put(modify(sheet).cell_defaults, kind, value);
  return true;
}

}  // namespace norvu::inline engine
