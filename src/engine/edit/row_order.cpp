/*
 * Works out the order of the rows for a sort without moving a cell. The key cells are computed,
 * each key column is read into classified values, and the row numbers are then sorted by the first
 * key that tells two rows apart. The texts are views into the cells, so those must stay unchanged
 * until the sorting ends.
 */
#include "engine/edit/row_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/edit/block_cells.h"
#include "engine/sheet/cell_walk.h"

namespace norvu::inline engine {

namespace {

// The order of the enumerators is the ascending rank, and `descending_ranks` is indexed by it.
enum class key_class { text, number, other, blank };

struct key_value {
  key_class kind = key_class::blank;
  double number = 0;
  std::string_view text = {};
};

struct key_column {
  bool ascending;
  /// By row of the block.
  std::vector<key_value> values;
};

key_value key_of(const cell_value& value) {
  if (value.has_text()) return {.kind = key_class::text, .text = value.text()};
  // NaN is neither above nor below a number and would compare equal to all of them, which is no
  // consistent order for sorting.
  if (!value.is_number() || std::isnan(value.number())) return {key_class::other};
  return {key_class::number, value.number()};
}

packed_range key_cells(packed_range block, const sort_key& key) {
  return range_make({block.first_row(), key.col}, {block.last_row(), key.col});
}

key_column read_key(sheet_id sheet, packed_range block, const sort_key& key) {
  // Rows without a cell in the key column are not visited below and stay blank.
  key_column column{key.ascending, std::vector<key_value>(block.rows())};
  for (const cell_rec& cell : cell_iter_range(sheet, key_cells(block, key))) {
    column.values[cell.row - block.first_row()] = key_of(cell.value);
  }
  return column;
}

int class_rank(key_class kind, bool ascending) {
  // Descending gives numbers 0, other values 1, texts 2 and blanks 3, so blanks are last either
  // way.
  constexpr int descending_ranks[] = {2, 0, 1, 3};
  const int index = static_cast<int>(kind);
  return ascending ? index : descending_ranks[index];
}

int compare_keys(const key_value& a, const key_value& b, bool ascending,
                 const collation_order& collation) {
  // The ranks already allow for the direction; only the order within a class is negated below. Two
  // blanks or two other values compare as equal, since their numbers are both 0.
  if (a.kind != b.kind) return class_rank(a.kind, ascending) - class_rank(b.kind, ascending);
  const int order = a.kind == key_class::text ? collation_compare_trimmed(a.text, b.text, collation)
                                              : (a.number > b.number) - (a.number < b.number);
  return ascending ? order : -order;
}

}  // namespace

std::vector<int> rows_in_key_order(sheet_id sheet, packed_range block,
                                   const sort_request& request) {
  // The keys point into cells, so all evaluation comes before the first is read.
  for (const sort_key& key : request.keys) block_compute(sheet, key_cells(block, key));
  std::vector<key_column> columns;
  for (const sort_key& key : request.keys) columns.push_back(read_key(sheet, block, key));

  const collation_order collation = collation_build(request.cases, request.accents);
  const int top = block.first_row();
  std::vector<int> rows(block.rows());
  std::iota(rows.begin(), rows.end(), top);
  // The result lists old rows by new position: ascending keys 5, 3, 5 in rows 10 to 12 give 11,
  // 10, 12.
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    for (const auto& [ascending, values] : columns) {
      const int order = compare_keys(values[a - top], values[b - top], ascending, collation);
      if (order != 0) return order < 0;
    }
    return false;
  });
  return rows;
}

}  // namespace norvu::inline engine
