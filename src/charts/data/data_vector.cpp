/*
 * Generates, converts, sorts and stacks the entries of a data vector. Each entry carries an
 * ordinal, its place in the source range, which survives these changes so that
 * `data_vector_cell_of` can still find its cell. The numbers of a log vector are already
 * logarithms, which generating and stacking have to respect.
 */
#include "charts/data/data_vector.h"

#include <algorithm>
#include <cmath>

#include "charts/chart_error.h"
#include "charts/scale/tick_labels.h"

namespace norvu::inline charts {

namespace {

// Sizes are compared first, as the loop indexes both vectors. Kinds must agree at every position,
// so a skip may only stand on a skip.
std::optional<message> stacking_fault(const data_vector& vector, const data_vector& previous) {
  if (vector.count() != previous.count()) return message::xy_sizes_differ;
  if (vector.all_numeric != previous.all_numeric) return message::stacking_mixed_data;
  if (!vector.all_numeric) return message::stacking_non_numeric;
  for (int i = 0; i < vector.count(); ++i) {
    if (vector[i].kind != previous[i].kind) return message::stacking_mixed_data;
  }
  return std::nullopt;
}

/// log10(10^a + 10^b), which does not overflow.
double sum_of_logarithms(double a, double b) {
  // Factoring out the larger power keeps the exponent at 0 or below. For a = b = 2 this is 2 +
  // log10(2) = 2.301, the logarithm of 200.
  return std::max(a, b) + std::log10(1 + std::pow(10.0, -std::abs(a - b)));
}

}  // namespace

data_vector data_vector_generate(packed_range source, int count, bool log) {
  data_vector vector{.range = source, .log = log};
  for (int i = 0; i < count; ++i) {
    // Counts from 1 while ordinals start at 0, so the logarithm of 0 is never taken. The third
    // entry is 3, or 0.477 on a log axis.
    vector.entries.push_back({entry_kind::number, i, chart_float(log ? std::log10(i + 1) : i + 1)});
  }
  return vector;
}

void data_vector_make_text(data_vector& vector) {
  vector.all_numeric = false;
  for (data_entry& entry : vector.entries) {
    if (entry.kind != entry_kind::number) continue;
    entry = {entry_kind::text, entry.ordinal, 0, gr_number_to_string(entry.number)};
  }
}

void data_vector_make_numeric(data_vector& vector) {
  vector.all_numeric = true;
  for (data_entry& entry : vector.entries) {
    if (entry.kind == entry_kind::text) entry = {entry_kind::number, entry.ordinal, entry.value()};
  }
}

void data_vector_add_end_slots(data_vector& vector, entry_kind kind) {
  // Makes room for ordinal 0. Three entries numbered 0 to 2 become 1 to 3, and the new slots get 0
  // and 4. `first_ordinal` grows along, so that the old entries still lead to their cells.
  for (data_entry& entry : vector.entries) ++entry.ordinal;
  ++vector.first_ordinal;
  vector.entries.insert(vector.entries.begin(), {kind, 0});
  vector.entries.push_back({kind, vector.count()});
}

cell_address data_vector_cell_of(const data_vector& vector, int i) {
  const packed_range range = vector.range;
  // An added front slot would come out at -1 and is held to the first cell.
  const int position = std::max(0, vector[i].ordinal - vector.first_ordinal);
  return range.first() +
         cell_offset{position / range.cols() % range.rows(), position % range.cols()};
}

// Skips stay where they are and entries never cross them. Each entry moves as a whole, ordinal
// included, and equal numbers keep their order.
void data_vector_sort_runs(data_vector& vector) {
  if (!vector.all_numeric) return;
  const auto end = vector.entries.end();
  for (auto run = vector.entries.begin(); run != end;) {
    const auto skip = std::find_if(run, end, [](const data_entry& e) { return e.skipped(); });
    std::stable_sort(run, skip, [](const auto& a, const auto& b) { return a.number < b.number; });
    run = skip == end ? end : skip + 1;
  }
}

bool data_vector_stack(data_vector& vector, const data_vector& previous) {
  // Checked before anything is changed, so a refused vector keeps its own numbers.
  if (const auto fault = stacking_fault(vector, previous)) {
    graph_error(report_level::notice, "stacked graph data set", *fault);
    return false;
  }
  for (int i = 0; i < vector.count(); ++i) {
    float& number = vector.entries[i].number;
    const double below = previous[i].number;
    // `previous` should be stacked already: each vector then holds the running total for the next
    // one.
    const double sum = vector.log ? sum_of_logarithms(number, below) : number + below;
    number = std::clamp(chart_float(sum), -chart_infinity, chart_infinity);
  }
  return true;
}

// Sorting puts the closest values side by side, so 5, 1, 2 gives 1. Equal values give 0, which
// callers must expect; fewer than two values give 1.
float min_x_spacing(const data_vector& vector) {
  std::vector<float> values;
  for (const data_entry& entry : vector.entries) {
    if (!entry.skipped()) values.push_back(entry.value());
  }
  std::sort(values.begin(), values.end());
  float least = chart_infinity;
  for (std::size_t i = 1; i < values.size(); ++i) {
    least = std::min(least, values[i] - values[i - 1]);
  }
  return least < chart_infinity ? least : 1;
}

}  // namespace norvu::inline charts
