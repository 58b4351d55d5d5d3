// Statistics of the cells that meet a condition, which is evaluated as if it stood in each of them.

#include <string>

#include "engine/formula/parser.h"
#include "engine/sheet/cells.h"
#include "functions/builtins/families.h"
#include "functions/builtins/range_reading.h"
#include "functions/builtins/summaries.h"

namespace {

class cell_condition {
 public:
  explicit cell_condition(expr_ref expression) : expression_{expression} {}

  bool holds_at(cell_address at) {
    eval_value verdict = eval_guarded(sheet_, at, expression_);
    if (verdict.is_string()) verdict = eval_guarded(sheet_, at, parsed(verdict.text()));
    if (verdict.is_error()) func_raise(verdict.error().code);
    func_require(verdict.is_number(), message::non_numeric_operand);
    return verdict.number() != 0;
  }

 private:
  /// A condition given as a string is nearly always the same for all cells, and is parsed once.
  expr_ref parsed(const std::string& text) {
    if (formula_.root == no_node || text != text_) {
      const parse_status status =
          expr_parse(sheet_, text.starts_with('=') ? text : '=' + text, formula_);
      func_require(status.ok, message::cannot_parse_condition);
      text_ = text;
    }
    return {&formula_, formula_.root};
  }

  sheet_id sheet_ = eval_get_sheet();
  expr_ref expression_;
  std::string text_;
  formula_rec formula_;
};

/// Visits the addresses that meet the condition, which is the last argument. Of a range only the
/// cells that hold something are tested.
template <class Visit>
void visit_matches(eval_args args, Visit&& visit) {
  cell_condition condition{args.back().expr()};
  const auto test = [&](cell_address at) {
    if (condition.holds_at(at)) visit(at);
  };
  for (const eval_value& arg : args.first(args.size() - 1)) {
    if (arg.is_cell()) {
      test(arg.address());
    } else {
      for (const cell_rec& cell : range_values(arg_range(arg))) test(cell.address());
    }
  }
}

template <class Summary, auto Result>
eval_value fn_conditional(eval_args args) {
  Summary summary;
  visit_matches(args, [&summary](cell_address at) {
    if (const auto number = func_cell_number(at)) summary.add(*number);
  });
  return Result(summary);
}

eval_value fn_ccount(eval_args args) {
  double count = 0;
  visit_matches(args, [&count](cell_address at) {
    const cell_rec* cell = cell_lookup(eval_get_sheet(), at);
    if (cell != nullptr && cell->has_content()) ++count;
  });
  return count;
}

using namespace row_terms;

constexpr fn_signature tested{repeated(range), lazy(number)};

constexpr fn_entry rows[] = {
    {"CAVG", fn_conditional<sample_total, summary_mean>, gives::number, tested},
    {"CCOUNT", fn_ccount, gives::number, tested},
    {"CMAX", fn_conditional<sample_extremes, summary_max>, gives::number, tested},
    {"CMIN", fn_conditional<sample_extremes, summary_min>, gives::number, tested},
    {"CSTD", fn_conditional<sample_moments, summary_population_deviation>, gives::number, tested},
    {"CSTDS", fn_conditional<sample_moments, summary_sample_deviation>, gives::number, tested},
    {"CSUM", fn_conditional<sample_total, summary_sum>, gives::number, tested},
    {"CVAR", fn_conditional<sample_moments, summary_population_variance>, gives::number, tested},
    {"CVARS", fn_conditional<sample_moments, summary_sample_variance>, gives::number, tested},
};

}  // namespace

fn_family conditional_functions() {
  return rows;
}
