// Sums, means, extremes and variances of lists of numbers and ranges.

#include <cmath>

#include "functions/builtins/column_checkpoints.h"
#include "functions/builtins/families.h"
#include "functions/builtins/range_reading.h"
#include "functions/builtins/summaries.h"

namespace norvu::inline functions {

namespace {

// Sums squares under the inherited count. It is a type of its own because column_checkpoints is
// selected by type, and squares must not mix with plain sums. The add here hides the inherited one
// and is not virtual, so callers must add through the derived type.
struct square_total : sample_total {
  void add(double value) { sample_total::add(value * value); }
};

struct logarithm_total : sample_total {
  void add(double value) {
    // Checked before the logarithm, so a single zero or negative number makes the whole mean
    // raise.
    func_require(value > 0, message::operand_not_positive);
    sample_total::add(std::log(value));
  }
};

struct reciprocal_total : sample_total {
  void add(double value) {
    // Checked first, since the reciprocal of zero would make the sum infinite.
    func_require(value != 0, message::operand_zero);
    sample_total::add(1 / value);
  }
};

// Takes the summary by value, so the stored checkpoint that it continues from stays unchanged.
template <class Summary>
Summary summary_continued(Summary summary, packed_range range) {
  range_visit_numbers(range, [&summary](double number) { summary.add(number); });
  return summary;
}

// Summarizes a long column from stored prefixes: known[k] covers the first k blocks below the top
// cell. Missing prefixes are built one from another, and the rows after the last full prefix are
// added afresh. With blocks of 100 rows and the last used row 250 below the top, blocks is 2,
// known[2] covers offsets 0 to 199, and the rest starts at offset 200.
template <class Summary>
Summary column_summary(packed_range column) {
  const auto used = range_clip_to_used(eval_get_sheet(), column);
  // With no used cells in the column, the result is the empty summary.
  if (!used) return {};

  const cell_address top = column.first();
  const auto blocks = static_cast<std::size_t>((used->last_row() - top.row) / checkpoint_rows);
  std::vector<Summary>& known = column_checkpoints<Summary>(top);
  // known must already hold the empty prefix, because back() is read before anything is pushed.
  // The loop ends with blocks + 1 entries, so known[blocks] exists.
  while (known.size() <= blocks) {
    known.push_back(summary_continued(known.back(), checkpoint_block(top, known.size() - 1)));
  }
  const cell_address rest = top + cell_offset{static_cast<int>(blocks) * checkpoint_rows, 0};
  // The last block may be partly filled, so it is added to a copy and not stored as a prefix.
  return summary_continued(known[blocks], {rest, used->last(), 0});
}

bool is_long_column(const eval_value& arg) {
  return arg.is_range() && arg.range().cols() == 1 && arg.range().rows() >= min_checkpointed_rows;
}

template <class Summary>
Summary list_summary(eval_args args) {
  // The first argument is read without a test, so the list must not be empty. Only a long column
  // in first place uses checkpoints, since they start from an empty summary; later arguments are
  // added number by number.
  Summary summary;
  if (is_long_column(args.front())) {
    summary = column_summary<Summary>(args.front().range());
    args = args.subspan(1);
  }
  for (const eval_value& arg : args) {
    arg_visit_numbers(arg, [&summary](double number) { summary.add(number); });
  }
  return summary;
}

// Pairs an accumulator with the function that finishes it. Entries that share an accumulator, such
// as SUM and AVG, differ only in that last step.
template <class Summary, auto Result>
eval_value fn_summary(eval_args args) {
  return Result(list_summary<Summary>(args));
}

// There is no minimum count, so an empty list gives 0.
double root_of_sum(const sample_total& total) {
  return std::sqrt(total.sum);
}
double root_of_mean(const sample_total& total) {
  return std::sqrt(summary_mean(total));
}
// Averages logarithms and undoes them: 2 and 8 give exp(ln 16 / 2) = 4.
double geometric_mean(const logarithm_total& total) {
  return std::exp(summary_mean(total));
}

double harmonic_mean(const reciprocal_total& total) {
  func_require(total.count >= 1, message::sample_below_1);
  // For 2 and 6 the reciprocals add up to 2/3, and 2 / (2/3) = 3.
  return total.count / total.sum;
}

eval_value fn_count(eval_args args) {
  double count = 0;
  for (const eval_value& arg : args) {
    arg_reraise_error(arg);
    if (arg.is_range() || arg.is_cell()) {
      // Counts cells by their presence, so labels count too. It does not go through
      // cell_is_number, which would raise at an error cell.
      for ([[maybe_unused]] const cell_rec& cell : range_values(arg_reference(arg))) ++count;
    } else if (arg.is_number() || arg.is_string()) {
      ++count;
    }
  }
  return count;
}

/// A zero decides the product at once, so an error after it is never met.
eval_value fn_product(eval_args args) {
  // Starts at 1, so a list without numbers gives 1. Where long double is wider than double,
  // intermediate products have more room before the final conversion.
  long double product = 1;
  for (const eval_value& arg : args) {
    arg_reraise_error(arg);
    if (arg.is_number()) {
      if (arg.number() == 0) return 0.0;
      product *= arg.number();
    } else if (arg.is_range() || arg.is_cell()) {
      for (const cell_rec& cell : range_values(arg_reference(arg))) {
        if (!cell_is_number(cell)) continue;
        if (cell.value.number() == 0) return 0.0;
        product *= cell.value.number();
      }
    }
  }
  return static_cast<double>(product);
}

using namespace row_terms;

constexpr fn_signature numbers{repeated(list)};

constexpr fn_entry rows[] = {
    {"AVG", fn_summary<sample_total, summary_mean>, gives::number, numbers},
    {"COUNT", fn_count, gives::number, {repeated(any)}},
    {"GMEAN", fn_summary<logarithm_total, geometric_mean>, gives::number, numbers},
    {"HMEAN", fn_summary<reciprocal_total, harmonic_mean>, gives::number, numbers},
    {"MAX", fn_summary<sample_extremes, summary_max>, gives::number, numbers},
    {"MIN", fn_summary<sample_extremes, summary_min>, gives::number, numbers},
    {"MSQ", fn_summary<square_total, summary_mean>, gives::number, numbers},
    {"PRODUCT", fn_product, gives::number, numbers},
    {"RMS", fn_summary<square_total, root_of_mean>, gives::number, numbers},
    {"SSE", fn_summary<sample_moments, summary_squared_deviations>, gives::number, numbers},
    {"SSQ", fn_summary<square_total, summary_sum>, gives::number, numbers},
    {"STD", fn_summary<sample_moments, summary_population_deviation>, gives::number, numbers},
    {"STDS", fn_summary<sample_moments, summary_sample_deviation>, gives::number, numbers},
    {"SUM", fn_summary<sample_total, summary_sum>, gives::number, numbers},
    {"VAR", fn_summary<sample_moments, summary_population_variance>, gives::number, numbers},
    {"VARS", fn_summary<sample_moments, summary_sample_variance>, gives::number, numbers},
    {"VECLEN", fn_summary<square_total, root_of_sum>, gives::number, numbers},
};

}  // namespace

fn_family summary_functions() {
  return rows;
}

}  // namespace norvu::inline functions
