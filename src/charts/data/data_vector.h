#pragma once

#include <string>
#include <vector>

#include "charts/scale/axis_scale.h"
#include "engine/sheet/range.h"

namespace norvu::inline charts {

enum class entry_kind { text, number, skip };

/// One value of a range. A skip is a blank or unusable cell.
struct data_entry {
  entry_kind kind = entry_kind::skip;
  /// The position at which it was read, row by row; sorting and converting keep it.
  int ordinal = 0;
  float number = 0;
  std::string text{};

  bool skipped() const { return kind == entry_kind::skip; }
  /// Where it is plotted: whatever is not a number stands at its ordinal.
  float value() const { return kind == entry_kind::number ? number : static_cast<float>(ordinal); }
};

/// The values of one range. Those that are not skips are either all numbers or all texts.
struct data_vector {
  /// Normalised. For values that were not read, the cells that they stand for.
  packed_range range{};
  std::vector<data_entry> entries{};
  /// On a logarithmic axis, the numbers are the decimal logarithms of the cells'.
  bool log = false;
  bool all_numeric = true;
  axis_value_kind value_kind = axis_value_kind::number;
  /// The ordinal of the range's first cell.
  int first_ordinal = 0;

  int count() const { return static_cast<int>(entries.size()); }
  bool empty() const { return entries.empty(); }
  const data_entry& operator[](int i) const { return entries[i]; }
};

/// The numbers 1 to `count`, in place of a range that was not given.
data_vector data_vector_generate(packed_range source, int count, bool log);

void data_vector_make_text(data_vector& vector);
/// Each text becomes its ordinal.
void data_vector_make_numeric(data_vector& vector);

/// Adds an entry of that kind at each end, so that categories stand clear of the frame.
void data_vector_add_end_slots(data_vector& vector, entry_kind kind);

/// The cell from which entry `i` came.
cell_address data_vector_cell_of(const data_vector& vector, int i);

/// Sorts the numbers between each two skips.
void data_vector_sort_runs(data_vector& vector);

/// Adds the numbers of `previous` to those of `vector`. False after a report when they do not
/// match.
bool data_vector_stack(data_vector& vector, const data_vector& previous);

/// The least distance between two values that are not skips; 1 when there are not two.
float min_x_spacing(const data_vector& vector);

}  // namespace norvu::inline charts
