/*
 * Copies formulas or values by mapping each source cell to a tile of destination cells.
 * `range_copy` is the full operation: it chooses the tiling, computes stale sources when values
 * are wanted, writes the tiles, and then notes the change and recalculates. The block functions
 * below it only write, and leave those steps to their caller. Both ways look for columns that hold
 * cells and clear the gaps between them in one go, unless reads and writes can meet; then the
 * order of reading and writing decides the result.
 */
#include "engine/edit/copy.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/report.h"
#include "engine/display/overflow.h"
#include "engine/edit/block_cells.h"
#include "engine/edit/references.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_grid.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline engine {

namespace {

enum class copy_mode { formulas, values };

/// Each source cell is repeated over a tile of `rows` by `cols`, which starts `by` away from it.
struct tiling {
  cell_offset by;
  int rows = 1;
  int cols = 1;

  /// Invalid when the tile lies off the sheet.
  packed_range tile_of(cell_address source) const {
    const cell_address corner = source + by;
    return corner.on_sheet() ? range_make_block(corner, rows, cols) : packed_range{};
  }
};

std::optional<tiling> tiling_for(packed_range source, packed_range destination) {
  const cell_offset by = destination.first() - source.first();
  // A single cell copied to 3 rows by 2 columns gets a tile of 3 by 2. A row of 4 cells copied to
  // a column of 5 gets tiles of 5 by 1, so each cell is repeated downwards and 5 by 4 cells are
  // written.
  const bool repeats = source.area() == 1 || (source.rows() == 1 && destination.cols() == 1) ||
                       (source.cols() == 1 && destination.rows() == 1);
  if (repeats) return tiling{by, destination.rows(), destination.cols()};

  const bool same_shape =
      source.rows() == destination.rows() && source.cols() == destination.cols();
  // Other blocks are copied once, with tiles of a single cell. A source of 2 by 3 fits a
  // destination of 2 by 3 or of one cell, and nothing else.
  if (same_shape || destination.area() == 1) return tiling{by};
  return std::nullopt;
}

/// The attributes of the destination, with those of the source that the copy options select.
cell_attrs merged_attributes(sheet_id sheet, const cell_rec& source, cell_address to) {
  const copy_options options = sheet_get_copy_options(sheet);
  const cell_attrs from = source.attrs.unpack();
  // The destination's attributes are the base, so this must run before the cell there is removed.
  cell_attrs attrs = cell_get_attributes(sheet, to);
  if (options.formats) {
    attrs.format = from.format;
    attrs.places = from.places;
  }
  if (options.fonts) {
    attrs.font_family = from.font_family;
    attrs.font_size = from.font_size;
    attrs.font_style = from.font_style;
    attrs.underline = from.underline;
  }
  if (options.colors) attrs.colors = from.colors;
  if (options.justification) {
    attrs.justification = from.justification;
    attrs.wrap = from.wrap;
  }
  return attrs;
}

void copy_formula(sheet_id sheet, const cell_rec& source, cell_address to) {
  // The clone and its attributes are complete before the removal below, because `to` may be the
  // address of the source itself. After the removal `source` must not be used.
  detached_cell clone = cell_clone(sheet, source);
  clone->attrs = packed_attrs{merged_attributes(sheet, source, to)};
  if (clone->formula != nullptr) expr_shift_references(*clone->formula, to - source.address());
  clone->set_address(to);
  cell_remove(sheet, to);
  cell_insert(sheet, std::move(clone));
}

void copy_value(sheet_id sheet, const cell_rec& source, cell_address to) {
  const cell_attrs attrs = merged_attributes(sheet, source, to);
  // A copy, since the source may be the very cell that is replaced.
  const cell_value value = source.value;
  if (value.is_number()) {
    cell_set_number(sheet, to, value.number(), &attrs);
  } else if (value.kind() == value_kind::text) {
    cell_set_text(sheet, to, value.text(), text_form::final, &attrs);
  } else {
    // A value that is neither a number nor text leaves the destination without content.
    block_remove(sheet, range_make_cell(to), pool_mask::all_but_aliases);
  }
}

void fill_tile(sheet_id sheet, cell_address from, packed_range tile, copy_mode mode) {
  for (int row = tile.first_row(); row <= tile.last_row(); ++row) {
    for (int col = tile.first_col(); col <= tile.last_col(); ++col) {
      // The source is looked up again for each cell of the tile, since the write before may have
      // replaced it. If it has no content, the whole tile is cleared at once.
      const cell_rec* source = cell_lookup(sheet, from);
      if (source == nullptr || !source->has_content()) {
        return block_remove(sheet, tile, pool_mask::all_but_aliases);
      }
      (mode == copy_mode::formulas ? copy_formula : copy_value)(sheet, *source, {row, col});
    }
  }
}

/// The tiles of the cells of one row from `first_col` to `last_col`, cleared as one block.
void clear_tiles(sheet_id sheet, cell_address first, int last_col, const tiling& tiles) {
  const packed_range first_tile = tiles.tile_of(first);
  if (!first_tile.valid() || last_col < first.col) return;
  // Neighbouring tiles form one block: with tiles one column wide, source columns 4 to 6 give a
  // width of 6 - 4 + 1 = 3.
  const packed_range all_tiles =
      range_make_block(first_tile.first(), tiles.rows, last_col - first.col + tiles.cols);
  block_remove(sheet, all_tiles, pool_mask::all_but_aliases);
}

/// There is no snapshot: where the blocks overlap, a cell already written is read as a source.
/// Where they do not, only the columns that hold a cell are read, and the tiles between them are
/// cleared together.
void copy_tiles(sheet_id sheet, packed_range source, const tiling& tiles, copy_mode mode) {
  const cell_grid& grid = sheet_grid(sheet);
  // This spans the tiles of all source cells: 1 row with tiles of 5 rows writes 1 + 5 - 1 = 5
  // rows.
  const packed_range written = range_make_block(
      source.first() + tiles.by, source.rows() + tiles.rows - 1, source.cols() + tiles.cols - 1);
  // A written block that is invalid counts as overlapping, which selects the path that reads every
  // column.
  const bool overlaps = !written.valid() || range_intersect(written, source).has_value();
  std::vector<int> all_columns;
  if (overlaps) {
    for (int col = source.first_col(); col <= source.last_col(); ++col) all_columns.push_back(col);
  }
  const std::vector<int> columns = overlaps ? all_columns : block_filled_columns(sheet, source);

  for (int row = source.first_row(); row <= source.last_row(); ++row) {
    // Rows are taken in ascending order, so once a tile falls below the sheet, the later ones do
    // too.
    if (!tiles.tile_of({row, source.first_col()}).valid()) return;

    // The last source column whose tile is done. For source columns 2 to 8 with cells in 4 and 7,
    // the loop clears for 2 to 3, fills for 4, clears for 5 to 6 and fills for 7; the call after
    // it clears for 8. A row without cells is cleared in that last call alone.
    int cleared_to = source.first_col() - 1;
    if (grid.count(sheet_axis::row, row) > 0) {
      for (const int col : columns) {
        const cell_rec* cell = cell_lookup(sheet, {row, col});
        // With an overlap, an empty cell is not skipped: its tile is cleared in its turn, before
        // later cells are read.
        if (!overlaps && (cell == nullptr || !cell->has_content())) continue;
        clear_tiles(sheet, {row, cleared_to + 1}, col - 1, tiles);
        const packed_range tile = tiles.tile_of({row, col});
        if (tile.valid()) fill_tile(sheet, {row, col}, tile, mode);
        cleared_to = col;
      }
    }
    clear_tiles(sheet, {row, cleared_to + 1}, source.last_col(), tiles);
  }
}

bool range_copy(sheet_id sheet, packed_range source, packed_range destination, copy_mode mode) {
  if (!source.valid() || !destination.valid()) return false;
  const std::optional<packed_range> used = range_clip_to_used(sheet, source);
  if (!used) {
    sheet_view().show_message(sheet, {});
    return false;
  }
  // The shapes are compared on the ranges as given, because the used part of the source may be
  // smaller.
  const std::optional<tiling> tiles = tiling_for(source, destination);
  if (!tiles) {
    error_report(sheet, report_level::notice, report_flags::dialog, "Copy",
                 message::illegal_source_destination);
    return false;
  }

  const bulk_change bulk{sheet};
  // Stale formulas are computed first, or their old values would be copied.
  if (mode == copy_mode::values) block_compute(sheet, *used);
  copy_tiles(sheet, *used, *tiles, mode);
  recalc_note_change(sheet, copy_changed_range(source, destination));
  recalc_sheet(sheet);
  sheet_set_modified(sheet);
  return true;
}

}  // namespace

bool range_copy_formulas(sheet_id sheet, packed_range source, packed_range destination) {
  return range_copy(sheet, source, destination, copy_mode::formulas);
}

bool range_copy_values(sheet_id sheet, packed_range source, packed_range destination) {
  return range_copy(sheet, source, destination, copy_mode::values);
}

packed_range copy_changed_range(packed_range source, packed_range destination) {
  // A source of 1 by 4 and a destination of 5 by 1 give 5 by 4, which is what the tiles cover.
  return range_make_block(destination.first(), std::max(source.rows(), destination.rows()),
                          std::max(source.cols(), destination.cols()));
}

void block_copy_values(sheet_id sheet, packed_range source, cell_address destination) {
  if (const std::optional<packed_range> used = range_clip_to_used(sheet, source)) {
    // The distance is taken from the corner of the unclipped source, so the cells of the used part
    // keep their places relative to `destination`.
    copy_tiles(sheet, *used, tiling{destination - source.first()}, copy_mode::values);
  }
}

std::vector<int> block_filled_columns(sheet_id sheet, packed_range block, pool_mask pools) {
  const cell_grid& grid = sheet_grid(sheet);
  std::vector<int> columns;
  for (int col = block.first_col(); col <= block.last_col(); ++col) {
    // The counts are for the whole column, not the block, so a listed column may hold nothing
    // within the block and callers still look up each cell. Any mask other than `formulas` counts
    // cells of every kind.
    const bool filled = pools == pool_mask::formulas ? grid.formula_count(col) > 0
                                                     : grid.count(sheet_axis::column, col) > 0;
    if (filled) columns.push_back(col);
  }
  return columns;
}

void block_copy_row_values(sheet_id sheet, const std::vector<int>& rows, int first_col,
                           int last_col, cell_address destination) {
  const auto row_block = [&](int row) { return range_make({row, first_col}, {row, last_col}); };
  // A row written where a later one is read must be read as it is then, column by column.
  const auto written = std::ranges::lower_bound(rows, destination.row);
  // For rows 3, 8 and 12 with a destination at row 10, rows 10 to 12 are written; the first listed
  // row from 10 on is 12, which is below 13, so they meet.
  const bool rows_meet =
      written != rows.end() && *written < destination.row + static_cast<int>(rows.size());
  const bool columns_meet =
      destination.col <= last_col && destination.col + (last_col - first_col) >= first_col;
  if (rows_meet && columns_meet) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
      block_copy_values(sheet, row_block(rows[index]),
                        destination + cell_offset{static_cast<int>(index), 0});
    }
    return;
  }

  // Nothing is written into the rows that are read, and so only the columns that hold a cell now
  // can hold one in them; between those, the destination is cleared as a whole.
  const std::vector<int> filled = block_filled_columns(sheet, row_block(min_row));
  const cell_grid& grid = sheet_grid(sheet);
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const std::optional<packed_range> used = range_clip_to_used(sheet, row_block(rows[index]));
    if (!used) continue;
    // The distance differs from row to row, because the rows read may have gaps while those
    // written are consecutive.
    const cell_offset by = destination + cell_offset{static_cast<int>(index), 0} -
                           cell_address{rows[index], first_col};
    const auto clear = [&](int from_col, int to_col) {
      if (from_col > to_col) return;
      const cell_address from{used->first_row(), from_col};
      const cell_address to{used->first_row(), to_col};
      block_remove(sheet, range_make(from + by, to + by), pool_mask::all_but_aliases);
    };
    if (!(used->first() + by).on_sheet()) return;
    // What would land beyond the last column is not copied.
    const int last_col_read = std::min(used->last_col(), max_col - by.cols);
    int cleared_to = used->first_col() - 1;
    if (grid.count(sheet_axis::row, used->first_row()) > 0) {
      for (auto col = std::ranges::lower_bound(filled, used->first_col());
           col != filled.end() && *col <= last_col_read; ++col) {
        const cell_address from{used->first_row(), *col};
        const cell_rec* source = cell_lookup(sheet, from);
        if (source == nullptr || !source->has_content()) continue;
        clear(cleared_to + 1, *col - 1);
        copy_value(sheet, *source, from + by);
        cleared_to = *col;
      }
    }
    clear(cleared_to + 1, last_col_read);
  }
}

void expr_shift_references(formula_rec& formula, cell_offset by) {
  // The nodes are changed in place, which is why `copy_formula` passes the formula of the clone.
  for (expr_node& node : formula.nodes) node_shift_reference(node, by, range_flag::all_absolute);
}

}  // namespace norvu::inline engine
