// Statistics of the cells that meet a condition, which is evaluated as if it stood in each of them.

#include <cmath>
#include <optional>
#include <string>

#include "engine/formula/parser.h"
#include "engine/sheet/cells.h"
#include "functions/builtins/families.h"
#include "functions/builtins/range_reading.h"
#include "functions/builtins/summaries.h"

namespace norvu::inline functions {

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

  /// The same for a stored cell. A comparison of the tested cell with a number is made here on
  /// the cell's number, with the steps and the result of its evaluation; any other condition,
  /// and any other content, is evaluated.
  bool holds_for(const cell_rec& cell) {
    if (!compared_) {
      const bool holds = holds_at(cell.address());
      compared_ = comparison();
      return holds;
    }
    if (compared_->usable && (cell.value.is_number() || cell.value.kind() == value_kind::none)) {
      const double number = cell.value.is_number() ? cell.value.number() : 0;
      return compared_->holds(number);
    }
    return holds_at(cell.address());
  }

 private:
  /// "# > 100", "100 <= #" and the like.
  struct number_comparison {
    bool usable = false;
    expr_op op = expr_op::equal;
    double number = 0;
    bool cell_on_left = true;

    bool holds(double cell) const {
      const double left = cell_on_left ? cell : number;
      const double right = cell_on_left ? number : cell;
      return comparison_holds(op, number_order(left, right));
    }
  };

  static bool is_tested_cell(const expr_node& node) {
    return node.kind == node_kind::offset && node.left == no_node && node.right == no_node;
  }

  static bool is_plain_number(const expr_node& node) {
    return node.kind == node_kind::number && std::isfinite(node.number);
  }

  /// Made after the first cell was tested, so that the condition's text is parsed and the
  /// evaluation's limits were met: they are the same for every cell of the call.
  number_comparison comparison() const {
    const formula_rec* formula = expression_.formula;
    node_index root = expression_.node;
    if ((*formula)[root].kind == node_kind::string) {
      if (formula_.root == no_node || formula->texts[(*formula)[root].text] != text_) return {};
      formula = &formula_;
      root = formula_.root;
    }
    const expr_node& node = (*formula)[root];
    if (node.kind != node_kind::operation || node.op < expr_op::equal ||
        node.op > expr_op::greater_equal) {
      return {};
    }
    const expr_node& left = (*formula)[node.left];
    const expr_node& right = (*formula)[node.right];
    if (is_tested_cell(left) && is_plain_number(right)) return {true, node.op, right.number, true};
    if (is_plain_number(left) && is_tested_cell(right)) return {true, node.op, left.number, false};
    return {};
  }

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
  std::optional<number_comparison> compared_;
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
      for (const cell_rec& cell : range_values(arg_range(arg))) {
        if (condition.holds_for(cell)) visit(cell.address());
      }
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

}  // namespace norvu::inline functions
