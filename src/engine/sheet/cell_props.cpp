/*
 * Sets, looks up and shifts the attributes of ranges, which live both in the cells and in one list
 * for each kind. Setting writes to both; a lookup asks the cell first and falls back on the lists
 * where there is none or only an alias. What comes back may hold zeros for unset attributes, which
 * `cell_attributes_apply_defaults` fills in as a separate step. Shifting and moving here touch the
 * lists alone, not the attributes stored in cells.
 */
#include "engine/sheet/cell_props.h"

#include <algorithm>
#include <optional>

#include "engine/sheet/cell_hooks.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

// Colors and protection do not change how much room a label takes, so `cell_prop_set` marks no
// neighbors for them.
bool affects_overflow(attr_kind kind) {
  return kind != attr_kind::colors && kind != attr_kind::protection;
}

/// What setting and appending have in common; false for a bad request.
bool admit(sheet_rec& rec, packed_range range, attr_kind kind, attr_value value) {
  // A refused request returns before the sheet counts as modified.
  if (!range.valid() || !attr_valid(kind, value)) return false;
  rec.modified = true;
  if (kind != attr_kind::protection) return true;

  auto protection = static_cast<cell_protection>(value.first);
  if (protection == cell_protection::sheet_default) {
    protection = rec.settings.cell_defaults.protection;
  }
  if (protection == cell_protection::unprotected) {
    // The extent only grows here: protecting a range again does not shrink it.
    rec.unprotected_extent = range_union(rec.unprotected_extent.value_or(range), range);
  }
  return true;
}

/// Gives every node of every list the range that `change` returns, or drops it.
template <class Change>
void change_lists(sheet_id sheet, Change change) {
  sheet_rec& rec = sheet_get(sheet);
  rec.modified = true;
  for (attr_list& list : rec.attr_lists) {
    std::vector<attr_node> kept;
    for (const attr_node& node : list.nodes()) {
      // The old rank goes along, so the same node still wins where ranges overlap.
      if (const auto range = change(node.range)) kept.push_back({*range, node.value, node.rank});
    }
    list.assign(kept);
  }
}

/// A range with new corners, which keeps the single-cell form only while it is one.
packed_range with_corners(packed_range range, cell_address first, cell_address last) {
  return {first, last, first == last ? range.flags() : range.flags() & ~range_flag::single_cell};
}

template <class Field>
void resolve(Field& field, Field fallback) {
  if (field == Field{}) field = fallback;
}

}  // namespace

bool cell_prop_set(sheet_id sheet, packed_range range, attr_kind kind, attr_value value) {
  sheet_rec& rec = sheet_get(sheet);
  // Normalized first, because `admit` judges the corners and both the list and the cell walk use
  // them.
  range = range_normalize(range);
  if (!admit(rec, range, kind, value)) return false;

  rec.attributes(kind).push_front(range, value);
  for (cell_rec& cell : cell_iter_range(sheet, range, pool_mask::all_but_aliases)) {
    // Unpacked and packed again so that the attributes of the other kinds survive.
    cell_attrs attrs = cell.attrs.unpack();
    attr_put(attrs, kind, value);
    cell.attrs = packed_attrs{attrs};
    if (affects_overflow(kind)) span_mark_around(sheet, cell.address());
  }
  return true;
}

bool cell_prop_append(sheet_id sheet, packed_range range, attr_kind kind, attr_value value) {
  sheet_rec& rec = sheet_get(sheet);
  range = range_normalize(range);
  if (!admit(rec, range, kind, value)) return false;
  rec.attributes(kind).push_back(range, value);
  return true;
}

void cell_prop_clear_list(sheet_id sheet, attr_kind kind) {
  sheet_set_modified(sheet);
  sheet_get(sheet).attributes(kind).clear();
}

cell_attrs cell_get_attributes(sheet_id sheet, cell_address at) {
  const cell_rec* cell = sheet_get(sheet).grid.find(at);
  // An alias only marks covered room, so its address takes its attributes from the lists.
  if (cell != nullptr && cell->kind != cell_kind::alias) return cell->attrs.unpack();
  return attr_lists_lookup(sheet, at);
}

cell_attrs attr_lists_lookup(sheet_id sheet, cell_address at) {
  sheet_rec& rec = sheet_get(sheet);
  cell_attrs attrs;
  for (const attr_kind kind : all_attr_kinds) {
    const attr_list& list = rec.attributes(kind);
    if (!list.empty()) attr_put(attrs, kind, list.lookup(at));
  }
  return attrs;
}

cell_attrs cell_attributes_apply_defaults(sheet_id sheet, cell_attrs attrs) {
  const sheet_settings& settings = sheet_get(sheet).settings;
  const cell_attrs& defaults = settings.cell_defaults;
  resolve(attrs.protection, defaults.protection);
  resolve(attrs.font_family, defaults.font_family);
  resolve(attrs.font_size, defaults.font_size);
  resolve(attrs.font_style, defaults.font_style);
  resolve(attrs.justification, defaults.justification);
  resolve(attrs.wrap, defaults.wrap);
  resolve(attrs.underline, defaults.underline);

  // Reads the protection resolved above, so that step has to come first. Colors set on the cell
  // itself still win, since `resolve` fills only unset fields.
  const bool stands_out =
      settings.check_protection && attrs.protection == cell_protection::unprotected;
  const color_pair colors = stands_out ? settings.unprotected_colors : defaults.colors;
  resolve(attrs.colors.foreground, colors.foreground);
  resolve(attrs.colors.background, colors.background);

  // The places go with the format: a cell with its own format keeps its places, even 0.
  if (attrs.format == cell_format::sheet_default) {
    attrs.format = defaults.format;
    attrs.places = defaults.places;
  }
  return attrs;
}

std::vector<attr_node> attr_list_nodes(sheet_id sheet, attr_kind kind) {
  return sheet_get(sheet).attributes(kind).nodes();
}

void attr_list_assign(sheet_id sheet, attr_kind kind, const std::vector<attr_node>& nodes) {
  sheet_set_modified(sheet);
  sheet_get(sheet).attributes(kind).assign(nodes);
}

void attr_lists_shift(sheet_id sheet, sheet_axis axis, int first, int amount) {
  change_lists(sheet, [&](packed_range range) -> std::optional<packed_range> {
    cell_address from = range.first();
    cell_address to = range.last();
    // References into `from` and `to`, so the changes below reach the corners passed on at the
    // end.
    int& start = from.along(axis);
    int& end = to.along(axis);
    if (end < first) return range;

    if (start >= first) {
      // Dropped when pushed past the end of the sheet or when all its lines are deleted.
      if (start + amount > axis_max(axis) || end + amount < first) return std::nullopt;
      start = std::max(start + amount, first);
    }
    end = std::clamp(end + amount, first - 1, axis_max(axis));
    return with_corners(range, from, to);
  });
}

void attr_lists_move(sheet_id sheet, packed_range source, cell_offset by) {
  change_lists(sheet, [&](packed_range range) -> std::optional<packed_range> {
    // A node that merely overlaps the source stays whole where it is. Nodes already at the
    // destination stay too, and rank decides between them and the arrivals.
    if (!source.contains(range)) return range;
    const cell_address from = range.first() + by;
    const cell_address to = range.last() + by;
    // Only a range wholly off the sheet is dropped; one partly off is clipped to the edge below.
    if (from.row > max_row || to.row < min_row || from.col > max_col || to.col < min_col) {
      return std::nullopt;
    }
    return with_corners(range, address_clamp(from), address_clamp(to));
  });
}

}  // namespace norvu::inline engine
