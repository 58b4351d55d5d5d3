#include "engine/edit/flush.h"

#include <algorithm>
#include <tuple>

#include "engine/display/overflow.h"
#include "engine/sheet/sheet_rec.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline engine {

namespace {

void paint(sheet_id sheet, view_damage& damage) {
  if (damage.all) return sheet_view().repaint_all(sheet);

  for (const packed_range range : damage.ranges) sheet_view().repaint_range(sheet, range);
  std::vector<cell_address>& cells = damage.cells;
  std::sort(cells.begin(), cells.end(), [](cell_address a, cell_address b) {
    return std::tie(a.row, a.col) < std::tie(b.row, b.col);
  });
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  for (const cell_address at : cells) {
    const auto covers = [at](packed_range range) { return range.contains(at); };
    if (std::none_of(damage.ranges.begin(), damage.ranges.end(), covers))
      sheet_view().repaint_cell(sheet, at);
  }
}

}  // namespace

void sheet_flush(sheet_id sheet) {
  if (!sheet_exists(sheet) || sheet_get(sheet).overflow.bulk_changes > 0) return;
  span_refresh(sheet);
  if (sheet_get(sheet).damage.empty()) return;
  view_damage damage = damage_take(sheet);
  paint(sheet, damage);
  if (damage.cursor) sheet_view().redraw_cursor(sheet);
}

void sheet_flush_all() {
  for (int id = 1; id <= max_sheets; ++id) sheet_flush(static_cast<sheet_id>(id));
}

}  // namespace norvu::inline engine
