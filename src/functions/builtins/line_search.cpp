#include "functions/builtins/line_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/base/collation.h"
#include "engine/base/latin1.h"
#include "functions/builtins/column_checkpoints.h"

namespace norvu::inline functions {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

/// What a search for a number takes a cell for. It passes over labels, and any search stops at an
/// error.
double search_key(const cell_rec* cell) {
  if (cell == nullptr) return 0;
  if (cell->value.is_number()) return cell->value.number();
  if (cell->value.is_error()) return infinity;
  return cell->value.has_text() ? -infinity : 0;
}

struct largest_key {
  double key = -infinity;
};

/// How many rows at the top of a column are known to hold only keys below the wanted one. The
/// largest key so far never falls, so the checkpoints can be bisected whatever the data.
int rows_below(const cell_grid& grid, packed_range column, double wanted) {
  if (column.rows() < min_checkpointed_rows) return 0;

  const auto blocks = static_cast<std::size_t>(column.rows() / checkpoint_rows);
  std::vector<largest_key>& known = column_checkpoints<largest_key>(column.first());
  while (known.size() <= blocks && known.back().key < wanted) {
    const packed_range block = checkpoint_block(column.first(), known.size() - 1);
    double largest = known.back().key;
    for (cell_address at = block.first(); at.row <= block.last_row(); ++at.row) {
      largest = std::max(largest, search_key(grid.find(at)));
    }
    known.push_back({largest});
  }
  const auto reached = std::ranges::lower_bound(known, wanted, {}, &largest_key::key);
  return std::min(static_cast<int>(reached - known.begin() - 1) * checkpoint_rows, column.rows());
}

/// The same for texts that any collation order takes for equal, and never 0 (FNV-1a).
std::uint32_t label_hash(std::string_view label) {
  constexpr std::uint32_t offset_basis = 2166136261;
  constexpr std::uint32_t prime = 16777619;
  std::uint32_t hash = offset_basis;
  for (const char c : label) hash = (hash ^ char_code(char_to_upper(char_unaccented(c)))) * prime;
  return std::max(hash, 1U);
}

/// The labels of the block that ends at a checkpoint.
struct block_labels {
  std::array<std::uint32_t, checkpoint_rows> hashes{};
  bool has_error = false;

  /// Without an early exit, the compiler compares several hashes at once.
  bool may_decide(std::uint32_t wanted) const {
    unsigned hits = has_error;
    for (const std::uint32_t hash : hashes) hits |= hash == wanted;
    return hits != 0;
  }
};

block_labels labels_of(packed_range block) {
  block_labels labels;
  for (const cell_rec& cell : range_values(block)) {
    labels.has_error |= cell.value.is_error();
    if (cell.value.has_text()) {
      labels.hashes[static_cast<std::size_t>(cell.row - block.first_row())] =
          label_hash(cell.value.text());
    }
  }
  return labels;
}

/// How many rows at the top of a column are known to hold neither the label nor an error.
int rows_without(packed_range column, std::string_view label) {
  if (column.rows() < min_checkpointed_rows) return 0;

  const std::uint32_t hash = label_hash(label);
  const auto blocks = static_cast<std::size_t>(column.rows() / checkpoint_rows);
  std::vector<block_labels>& known = column_checkpoints<block_labels>(column.first());
  std::size_t block = 0;
  for (; block < blocks; ++block) {
    if (block + 1 == known.size())
      known.push_back(labels_of(checkpoint_block(column.first(), block)));
    if (known[block + 1].may_decide(hash)) break;
  }
  return static_cast<int>(block) * checkpoint_rows;
}

}  // namespace

std::optional<cell_address> line_find_number(packed_range line, double wanted) {
  const cell_grid& grid = sheet_grid(eval_get_sheet());
  const sheet_axis axis = line.cols() == 1 ? sheet_axis::row : sheet_axis::column;
  for (int index = rows_below(grid, line, wanted); index < line.length(axis); ++index) {
    const cell_address at = line.first() + offset_along(axis, index);
    const cell_rec* cell = grid.find(at);
    const double key = search_key(cell);
    if (key < wanted) continue;
    func_require(cell == nullptr || !cell->value.is_error(), message::cell_operand_error);
    if (key == wanted) return at;
    if (index == 0) return std::nullopt;
    return at + offset_along(axis, -1);
  }
  return line.last();
}

std::optional<cell_address> line_find_text(packed_range line, std::string_view wanted) {
  const int skipped = rows_without(line, wanted);
  if (skipped == line.rows()) return std::nullopt;
  const packed_range rest{line.first() + cell_offset{skipped, 0}, line.last(), 0};
  return line_find_label(rest, [wanted](std::string_view label) {
    return label.size() == wanted.size() && collation_compare(label, wanted) == 0;
  });
}

}  // namespace norvu::inline functions
