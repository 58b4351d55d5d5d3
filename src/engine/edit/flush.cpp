/*
 * Brings the window up to date after changes. sheet_flush lays out overflow, computes the stale
 * formulas that are in view, lays out overflow again for the values that this changed, and then
 * takes the collected damage and paints it. The order matters, since computing can add damage that
 * the same flush has to paint.
 */
#include "engine/edit/flush.h"

#include <algorithm>
#include <tuple>

#include "engine/display/overflow.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/sheet_rec.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline engine {

namespace {

/// The places of the damage that the window shows.
std::vector<packed_range> shown_damage(const view_damage& damage,
                                       const std::vector<packed_range>& shown) {
  if (damage.all) return shown;
  std::vector<packed_range> places;
  for (const packed_range view : shown) {
    for (const packed_range range : damage.ranges) {
      if (const std::optional<packed_range> both = range_intersect(range, view)) {
        places.push_back(*both);
      }
    }
    for (const cell_address at : damage.cells) {
      if (view.contains(at)) places.push_back(range_make_cell(at));
    }
  }
  return places;
}

/// The flush's one computation: brings the stale formulas that are to be painted up to date
/// first, so that each is painted once and with its value. What that changes joins the damage.
void settle_damage(sheet_id sheet) {
  const std::vector<packed_range> shown = sheet_view().shown_ranges(sheet);
  // With no part of the sheet in view, nothing is computed here and stale formulas stay stale.
  if (shown.empty()) return;
  // The list is complete before the loop starts, so damage added by settling cannot disturb the
  // iteration.
  const std::vector<packed_range> places = shown_damage(sheet_get(sheet).damage, shown);
  for (const packed_range place : places) recalc_settle_range(sheet, place);
}

void paint(sheet_id sheet, view_damage& damage) {
  if (damage.all) return sheet_view().repaint_all(sheet);

  for (const packed_range range : damage.ranges) sheet_view().repaint_range(sheet, range);
  std::vector<cell_address>& cells = damage.cells;
  // std::unique drops only neighbouring duplicates, so equal addresses must first be brought
  // together.
  std::sort(cells.begin(), cells.end(), [](cell_address a, cell_address b) {
    return std::tie(a.row, a.col) < std::tie(b.row, b.col);
  });
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  for (const cell_address at : cells) {
    const auto covers = [at](packed_range range) { return range.contains(at); };
    // A cell inside a damaged range was already painted with that range.
    if (std::none_of(damage.ranges.begin(), damage.ranges.end(), covers))
      sheet_view().repaint_cell(sheet, at);
  }
}

}  // namespace

void sheet_flush(sheet_id sheet) {
  if (!sheet_exists(sheet) || sheet_get(sheet).overflow.bulk_changes > 0) return;
  span_refresh(sheet);
  if (sheet_get(sheet).damage.empty()) return;
  settle_damage(sheet);
  // New values may need more or less room than the old ones, so overflow is laid out a second time
  // before the damage is taken.
  span_refresh(sheet);
  view_damage damage = damage_take(sheet);
  paint(sheet, damage);
  if (damage.cursor) sheet_view().redraw_cursor(sheet);
}

void sheet_flush_all() {
  for (int id = 1; id <= max_sheets; ++id) sheet_flush(static_cast<sheet_id>(id));
}

}  // namespace norvu::inline engine
