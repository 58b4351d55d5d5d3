#include "engine/display/overflow.h"

#include <optional>
#include <utility>

#include "engine/base/run_sort.h"
#include "engine/display/span.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sheet_rec.h"
#include "engine/sheet/view_damage.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline engine {

namespace {

constexpr pool_mask shown_pools = pool_mask::contents | pool_mask::aliases;

overflow_state& state_of(sheet_id sheet) {
  return sheet_get(sheet).overflow;
}

/// An alias marks its owner. The address is listed even when the cell's bit is set already, since
/// the cell may have moved since then.
void mark(sheet_id sheet, cell_rec& cell) {
  cell_rec* owner = span_owner(sheet, cell);
  if (owner == nullptr || !(cell_may_overflow(*owner) || owner->has_aliases)) return;
  owner->needs_layout = true;
  std::vector<cell_address>& marked = state_of(sheet).marked;
  if (marked.empty() || marked.back() != owner->address()) marked.push_back(owner->address());
}

/// Gives a linked cell the span that fits now. Returns the former span when part of it fell free.
std::optional<packed_range> lay_out(sheet_id sheet, cell_rec& cell) {
  // Measuring a stale formula evaluates it, which may change or remove any cell, even this one.
  std::optional<cell_pools_lock> lock;
  if (cell.stale()) lock.emplace(sheet);
  const overflow_extent extent =
      cell_may_overflow(cell) ? sheet_view().cell_overflow_extent(sheet, cell) : overflow_extent{};
  if (!cell.in_table) return std::nullopt;

  const packed_range former = span_uncover(sheet, cell);
  const packed_range span =
      span_fit(sheet, cell.address(), cell_may_overflow(cell) ? extent : overflow_extent{});
  span_cover(sheet, cell, span);
  cell.needs_layout = false;

  const packed_range touched = range_union(former, span);
  if (touched.area() > 1) damage_range(sheet, touched);
  return span.contains(former) ? std::nullopt : std::optional{former};
}

cell_rec* marked_cell(sheet_id sheet, cell_address at) {
  cell_rec* cell = cell_lookup(sheet, at);
  return cell != nullptr && cell->needs_layout ? cell : nullptr;
}

/// Storage order decides which of two labels gets the room between them.
std::vector<std::pair<std::int64_t, cell_address>> take_marked_in_storage_order(sheet_id sheet) {
  std::vector<std::pair<std::int64_t, cell_address>> ordered;
  for (const cell_address at : std::exchange(state_of(sheet).marked, {})) {
    if (const cell_rec* cell = marked_cell(sheet, at)) {
      ordered.emplace_back(cell_storage_position(sheet, *cell), at);
    }
  }
  // Cells are mostly marked as they are stored, as when a file is read. Equal positions belong to
  // the same cell, listed twice.
  sort_by_runs(ordered.begin(), ordered.end(),
               [](const auto& a, const auto& b) { return a.first < b.first; });
  return ordered;
}

}  // namespace

void span_layout(sheet_id sheet, cell_rec& cell) {
  if (!cell_may_overflow(cell) && !cell.has_aliases) return;
  if (state_of(sheet).bulk_changes > 0) return mark(sheet, cell);
  if (const std::optional<packed_range> freed = lay_out(sheet, cell)) {
    span_mark_with_border(sheet, *freed);
  }
}

void span_remove(sheet_id sheet, cell_rec& cell) {
  if (!cell.has_aliases) return;
  const packed_range span = span_uncover(sheet, cell);
  span_mark_with_border(sheet, span);
  damage_range(sheet, span);
}

void span_give_way(sheet_id sheet, const cell_rec& alias) {
  const cell_address at = alias.address();
  if (cell_rec* owner = cell_lookup(sheet, alias_get_owner(alias))) span_remove(sheet, *owner);

  // While a command moves cells about, an alias can be without its owner.
  cell_rec* orphan = cell_lookup(sheet, at);
  if (orphan != nullptr && orphan->kind == cell_kind::alias) cell_unlink_quietly(sheet, *orphan);
}

void span_mark_around(sheet_id sheet, cell_address at) {
  const cell_rec* cell = cell_lookup(sheet, at);
  if (cell == nullptr || cell->kind == cell_kind::blank) return;
  span_mark_with_border(sheet, span_get_range(sheet, *cell));
}

void span_invalidate_range(sheet_id sheet, packed_range range) {
  for (cell_rec& cell : cell_iter_range(sheet, range, shown_pools)) mark(sheet, cell);
}

void span_mark_with_border(sheet_id sheet, packed_range range) {
  constexpr cell_offset border{1, 1};
  span_invalidate_range(sheet, range_make(address_clamp(range.first() + -border),
                                          address_clamp(range.last() + border)));
}

void span_mark_all(sheet_id sheet) {
  for (cell_rec& cell : cell_iter_range(sheet, whole_sheet)) mark(sheet, cell);
}

void span_mark_graph(sheet_id sheet, int graph) {
  for (cell_rec& cell : cell_iter_pool(sheet, pool_mask::graphs)) {
    if (cell.in_table && cell.value.graph() == graph) mark(sheet, cell);
  }
}

void span_refresh(sheet_id sheet) {
  if (state_of(sheet).bulk_changes > 0 || state_of(sheet).marked.empty()) return;
  const cell_pools_lock lock{sheet};

  // Only the first pass offers freed room to the neighbours, so two spans cannot take turns at it.
  for (bool first_pass = true; !state_of(sheet).marked.empty(); first_pass = false) {
    for (const auto& [position, at] : take_marked_in_storage_order(sheet)) {
      cell_rec* cell = marked_cell(sheet, at);
      if (cell == nullptr) continue;
      const std::optional<packed_range> freed = lay_out(sheet, *cell);
      if (freed && first_pass) span_mark_with_border(sheet, *freed);
    }
  }
}

bulk_change::bulk_change(sheet_id sheet)
    : sheet_{sheet}, was_suppressed_{sheet_view().set_paint_suppressed(sheet, true)} {
  ++state_of(sheet).bulk_changes;
}

bulk_change::~bulk_change() {
  const bool outermost = sheet_exists(sheet_) && --state_of(sheet_).bulk_changes == 0;
  if (outermost) span_refresh(sheet_);
  sheet_view().set_paint_suppressed(sheet_, was_suppressed_);
  if (outermost) damage_all(sheet_);
}

}  // namespace norvu::inline engine
