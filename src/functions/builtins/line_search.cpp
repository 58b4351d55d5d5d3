#include "functions/builtins/line_search.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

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

/// A searched line that is shorter is walked sooner than it is indexed.
constexpr int min_indexed_length = min_checkpointed_rows;

/// Equal for texts that any collation order takes for equal (FNV-1a).
std::uint32_t label_hash(std::string_view label) {
  constexpr std::uint32_t offset_basis = 2166136261;
  constexpr std::uint32_t prime = 16777619;
  std::uint32_t hash = offset_basis;
  for (const char c : label) hash = (hash ^ char_code(char_to_upper(char_unaccented(c)))) * prime;
  return hash;
}

/// Where the labels of a line stand, found by one walk and kept until a cell of the line changes.
/// Texts that any collation order takes for equal share a hash; of each text only its first place
/// is kept, and those of one hash are chained in the order of the walk, so that a search compares
/// each text once, under the order active at the time.
class label_index {
 public:
  change_stamp stamp{};
  /// How many places from the first of the line have been walked.
  int length = 0;
  /// A search that reaches an error raises it, and so nothing beyond it is ever found.
  int first_error = std::numeric_limits<int>::max();

  /// Called in the order of the walk.
  void add(std::string_view text, int place) {
    labels_.push_back({label_hash(text), static_cast<std::uint32_t>(texts_.size()),
                       static_cast<std::uint32_t>(text.size()), place});
    texts_ += text;
  }

  /// Once all are added.
  void seal() {
    std::size_t size = 16;
    while (size < 2 * labels_.size()) size *= 2;
    slots_.assign(size, none);
    for (std::size_t index = 0; index < labels_.size(); ++index) {
      int& slot = slots_[slot_of(labels_[index].hash)];
      if (slot == none) {
        slot = static_cast<int>(index);
        continue;
      }
      int* link = &slot;
      for (; *link != none; link = &labels_[*link].next) {
        if (text_of(labels_[*link]) == text_of(labels_[index])) break;
      }
      if (*link == none) *link = static_cast<int>(index);
    }
  }

  /// The first place before `end` of a label that `equal` accepts, among those of the hash.
  template <class Equal>
  std::optional<int> find(std::string_view wanted, int end, Equal equal) const {
    const int first = slots_[slot_of(label_hash(wanted))];
    for (int index = first; index != none; index = labels_[index].next) {
      const label& known = labels_[index];
      if (known.place >= end) break;
      if (equal(text_of(known))) return known.place;
    }
    return std::nullopt;
  }

 private:
  static constexpr int none = -1;

  struct label {
    std::uint32_t hash;
    std::uint32_t text_at;
    std::uint32_t text_size;
    int place;
    int next = none;
  };

  std::string_view text_of(const label& known) const {
    return std::string_view{texts_}.substr(known.text_at, known.text_size);
  }

  /// Open addressing: the slot that holds the hash's first label, or the empty one where it would.
  std::size_t slot_of(std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    while (slots_[slot] != none && labels_[slots_[slot]].hash != hash) slot = (slot + 1) & mask;
    return slot;
  }

  std::vector<label> labels_;
  std::string texts_;
  std::vector<int> slots_;
};

sheet_axis axis_of(packed_range line) {
  return line.cols() == 1 ? sheet_axis::row : sheet_axis::column;
}

/// The index of the line as it is now; it covers at least the whole line.
const label_index& labels_of(packed_range line) {
  constexpr std::size_t max_indexes = 256;
  static std::map<std::tuple<sheet_id, sheet_axis, int, int>, label_index> indexes;

  const sheet_id sheet = eval_get_sheet();
  const sheet_axis along = axis_of(line);
  const cell_address top = line.first();
  const std::tuple key{sheet, along, top.row, top.col};
  if (indexes.size() == max_indexes && !indexes.contains(key)) indexes.clear();
  label_index& known = indexes[key];

  cell_grid& grid = sheet_grid(sheet);
  const int index_line = top.along(axis_across(along));
  const int first_place = top.along(along);
  const bool changed =
      grid.first_changed(along, index_line, known.stamp) - first_place < known.length;
  if (changed || known.length < line.length(along)) {
    known = {};
    known.length = line.length(along);
    for (const cell_rec& cell : range_values(line)) {
      const int place = cell.address().along(along) - first_place;
      if (cell.value.is_error()) {
        known.first_error = place;
        break;
      }
      if (cell.value.has_text()) known.add(cell.value.text(), place);
    }
    known.seal();
  }
  known.stamp = grid.stamp(along, index_line);
  return known;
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
  const auto equal = [wanted](std::string_view label) {
    return label.size() == wanted.size() && collation_compare(label, wanted) == 0;
  };
  const sheet_axis along = axis_of(line);
  if (line.length(along) < min_indexed_length) return line_find_label(line, equal);

  const label_index& labels = labels_of(line);
  const std::optional<int> found = labels.find(wanted, line.length(along), equal);
  func_require(labels.first_error >= found.value_or(line.length(along)),
               message::cell_operand_error);
  if (!found) return std::nullopt;
  return line.first() + offset_along(along, *found);
}

}  // namespace norvu::inline functions
