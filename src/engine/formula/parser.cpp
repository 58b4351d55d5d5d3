/*
 * Turns formula text into a `formula_rec`, whose nodes refer to each other by index. `expr_parse`
 * makes one `formula_parser` per text, which pulls tokens from a `token_stream` and descends from
 * `expression` through the binary, prefix, power and percent levels to `primary`. Names and
 * functions are looked up on the way, so they must exist before the text is parsed. A failure
 * leaves the descent as a thrown `parse_status`, which `expr_parse` catches and returns. Nodes are
 * built in one array shared by all parses, so a parse must end before the next begins.
 */
#include "engine/formula/parser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/escape.h"
#include "engine/base/number_text.h"
#include "engine/base/scoped_value.h"
#include "engine/base/text.h"
#include "engine/formula/operator_syntax.h"
#include "engine/formula/signature.h"
#include "engine/formula/token_stream.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/function_port.h"
#include "engine/sheet/names.h"
#include "engine/sheet/sheet.h"

namespace norvu::inline engine {

namespace {

using token = expr_token_code;

/// Parentheses make no nodes, so they need a limit of their own.
constexpr int max_parenthesis_depth = 256;

bool is_invalid_reference(const expr_node& node) {
  return node.kind == node_kind::operation && node.op == expr_op::invalid_reference;
}

/// Descends recursively; each routine returns the top node of what it read. The order in which
/// nodes are made is part of `formula_rec`'s contract.
class formula_parser {
 public:
  formula_parser(sheet_id sheet, std::string_view text, formula_syntax syntax)
      : sheet_{sheet}, tokens_{text, syntax.dialect}, strings_{syntax.strings} {}

  formula_rec parse() {
    // The scanner joins two equals signs into one token, so "==1" is caught before `expect`.
    // Position 1 is the second sign.
    if (tokens_.next_is(token::double_equals)) token_stream::fail_at(1, message::expected_operand);
    tokens_.expect(token::equals);
    formula_.root = expression();
    if (tokens_.accept(token::semicolon)) {
      // Nodes from this index on were made after the main expression. For "=1;2+3" the root is
      // node 0, `constraint_begin` is 1 and `constraint` is 2, the plus.
      formula_.constraint_begin = node_count_;
      formula_.constraint = expression();
    }
    if (tokens_.accept(token::backslash)) formula_.references = reference_list();
    if (tokens_.next_is(token::comment)) formula_.comment = add_text(std::string{tokens_.take()});
    tokens_.expect(token::end);
    formula_.nodes.assign(nodes_.begin(), nodes_.begin() + node_count_);
    return std::move(formula_);
  }

 private:
  // Operators.

  node_index expression() {
    const node_index condition = binary(loosest_binding);
    if (!tokens_.accept(token::question_mark)) return condition;
    const node_index if_true = expression();
    tokens_.expect(token::colon);
    const node_index if_false = expression();
    // The choice is added after both branches: "1?2:3" gives nodes 0 to 2 for the numbers, 3 for
    // the conditional and 4 for the branches, which hang on its right.
    const node_index choice = add_operation(expr_op::conditional, condition);
    return with_right(choice, add(node_kind::branches, if_true, if_false));
  }

  // Takes operators that bind at least as tightly as `min_binding` and leaves the rest to its
  // caller. A token that is no binary operator must have a binding below `loosest_binding`, or the
  // loop would take it.
  node_index binary(int min_binding) {
    node_index left = unary();
    for (;;) {
      const binary_operator found = binary_operator_of(tokens_.next().code);
      if (found.binding < min_binding) return left;
      tokens_.take();
      // The operation gets its node before its right operand is read. Asking for a tighter binding
      // on the right groups equals to the left: "1-2-3" gives 1 as node 0, the first minus as 1, 2
      // as node 2, the second minus as 3 with node 1 on its left, and 3 as node 4.
      const node_index operation = add_operation(found.op, left);
      left = with_right(operation, binary(found.binding + 1));
    }
  }

  node_index unary() {
    const std::optional<expr_op> prefix = prefix_operator_of(tokens_.next().code);
    if (!prefix) return power();
    tokens_.take();
    const node_index operation = add_operation(*prefix);
    // The operand is a whole power, so "-2**2" negates 4. A second prefix operator in a row is no
    // operand here and needs parentheses.
    return with_right(operation, power());
  }

  node_index power() {
    node_index left = percentage();
    // A loop, not recursion on the right, so powers group to the left: "2**3**2" is 8 squared, 64.
    while (tokens_.accept(token::power)) {
      const node_index operation = add_operation(expr_op::power, left);
      left = with_right(operation, percentage());
    }
    return left;
  }

  /// A "%" before an operand is left for the modulo operator.
  node_index percentage() {
    const node_index operand = primary();
    if (!tokens_.next_is(token::percent) || begins_operand(tokens_.after_next().code)) {
      return operand;
    }
    tokens_.take();
    return add_operation(expr_op::percent, no_node, operand);
  }

  // Operands.

  node_index primary() {
    switch (tokens_.next().code) {
      case token::number: return number();
      case token::hex_number: return hex_number();
      case token::string: return string();
      case token::hash: return offset();
      case token::cell_name: return range_tail(add_address(cell()));
      case token::name: return range_tail(name_or_call());
      case token::function_name: return range_tail(call(tokens_.take()));
      case token::invalid_reference: return range_tail(invalid_reference());
      case token::left_parenthesis: {
        const node_index inner = parenthesised();
        return may_stand_beside_dots(inner) ? range_tail(inner) : inner;
      }
      default: tokens_.fail_at_next(message::expected_operand);
    }
  }

  node_index parenthesised() {
    tokens_.take();
    const scoped_value depth{depth_, depth_ + 1};
    if (depth_ > max_parenthesis_depth) tokens_.fail_at_taken(message::recursion_too_deep);
    const node_index inner = expression();
    tokens_.expect(token::right_parenthesis);
    // The parentheses survive as a flag on the node they enclose, and the printer writes them from
    // it. "((1))" sets the same flag twice and prints as "(1)".
    nodes_[inner].parenthesised = true;
    return inner;
  }

  node_index number() {
    // The result is dereferenced at once, which rests on the scanner having checked the spelling.
    // A value too large for a double, such as "1e999", is refused as infinite.
    const double value = *number_parse(tokens_.take());
    if (std::isinf(value)) tokens_.fail_at_taken(message::undefined_name);
    return add_number(value);
  }

  node_index hex_number() {
    const std::string_view digits = tokens_.take();
    std::uint32_t bits = 0;
    if (std::from_chars(digits.begin(), digits.end(), bits, 16).ec != std::errc{}) {
      tokens_.fail_at_taken(message::hex_too_large);
    }
    // All 32 bits may be used, and the top one becomes the sign: "0xFFFFFFFF" is -1. The flag
    // keeps the spelling for the printer.
    const node_index node = add_number(static_cast<std::int32_t>(bits));
    nodes_[node].hex = true;
    return node;
  }

  node_index string() {
    const std::string_view written = tokens_.take();
    const node_index node = add(node_kind::string);
    nodes_[node].text =
        add_text(strings_ == text_form::final ? std::string{written.substr(0, max_text_length)}
                                              : str_unescape(written));
    return node;
  }

  node_index offset() {
    tokens_.take();
    const node_index node = add(node_kind::offset);
    if (tokens_.accept(token::left_brace)) {
      nodes_[node].left = expression();
      if (tokens_.accept(token::comma)) nodes_[node].right = expression();
      tokens_.expect(token::right_brace);
    }
    return node;
  }

  // References.

  packed_range cell() {
    // The scanner lets a row of any length through as a cell name, so an address beyond the sheet
    // is found out here.
    const std::optional<packed_range> address = range_parse(tokens_.expect(token::cell_name));
    if (!address) tokens_.fail_at_taken(message::cell_reference_out_of_range);
    return *address;
  }

  node_index named_range(std::string_view name) {
    const name_node* found = range_name_lookup(sheet_, name);
    if (found == nullptr) tokens_.fail_at_taken(message::undefined_name);
    const node_index node =
        add(found->range.single_cell() ? node_kind::named_cell : node_kind::named_range);
    // The node points at the name's own entry and holds no copy, so the entry must live as long as
    // the formula.
    nodes_[node].name = found;
    return node;
  }

  node_index name_or_call() {
    const std::string_view name = tokens_.take();
    return tokens_.next_is(token::left_parenthesis) ? call(name) : named_range(name);
  }

  node_index invalid_reference() {
    tokens_.take();
    return add_operation(expr_op::invalid_reference);
  }

  bool accept_dots() { return tokens_.accept(token::dots) || tokens_.accept(token::dot); }

  // Cell to cell folds into the first node, so "A1..B2" costs one node. Any other pair becomes a
  // range operation, whose node follows those of both its ends because `range_end` runs before it
  // is added.
  node_index range_tail(node_index first) {
    if (!accept_dots()) return first;
    if (nodes_[first].kind == node_kind::cell && tokens_.next_is(token::cell_name)) {
      return extend_to_cell(first);
    }
    return add_operation(expr_op::range, first, range_end());
  }

  /// Turns a cell node into the range that ends at the next token.
  node_index extend_to_cell(node_index first) {
    using namespace range_flag;
    expr_node& node = nodes_[first];
    const packed_range last = cell();
    node.kind = node_kind::range;
    node.range = range_make(node.range.first(), last.first(),
                            (node.range.flags() & (first_row_absolute | first_col_absolute)) |
                                (last.flags() & (last_row_absolute | last_col_absolute)));
    return first;
  }

  node_index range_end() {
    const int position = tokens_.next().position;
    switch (tokens_.next().code) {
      case token::cell_name: return add_address(cell());
      case token::name: return name_or_call();
      case token::invalid_reference: return invalid_reference();
      case token::function_name:
        // A function written with an at sign needs its parentheses here, even without arguments:
        // "A1..@F" fails and "A1..@F()" is read. The printer adds them to match.
        if (tokens_.after_next().code != token::left_parenthesis) break;
        return call(tokens_.take());
      case token::left_parenthesis:
        if (const node_index inner = parenthesised(); may_stand_beside_dots(inner)) return inner;
        token_stream::fail_at(position, message::expected_range_end);
      default: break;
    }
    tokens_.fail_at_next(message::expected_range_end);
  }

  /// Deleting a name can leave a range beside "..", which is printed in parentheses, and that
  /// range can become invalid. No other operand may stand there in parentheses.
  bool may_stand_beside_dots(node_index inner) const {
    return nodes_[inner].kind == node_kind::range || is_invalid_reference(nodes_[inner]);
  }

  // Chains the references through `right`, which none of them uses for itself. A backslash with
  // nothing after it gives no list.
  node_index reference_list() {
    const bool any = tokens_.next_is(token::cell_name) || tokens_.next_is(token::name) ||
                     tokens_.next_is(token::invalid_reference);
    if (!any) return no_node;
    const node_index first = listed_reference();
    for (node_index last = first; tokens_.accept(token::comma); last = nodes_[last].right) {
      with_right(last, listed_reference());
    }
    return first;
  }

  node_index listed_reference() {
    if (tokens_.next_is(token::invalid_reference)) return invalid_reference();
    if (!tokens_.next_is(token::cell_name)) return named_range(tokens_.expect(token::name));
    const node_index first = add_address(cell());
    return accept_dots() ? extend_to_cell(first) : first;
  }

  // Calls.

  node_index call(std::string_view name) {
    const node_index node = add(node_kind::call);
    // Nested calls share one stack of arguments. `base` marks where this call's begin, and
    // `link_arguments` pops back to it, so an outer call's earlier arguments stay in place below.
    const int base = pending_count_;
    if (tokens_.accept(token::left_parenthesis) && !tokens_.accept(token::right_parenthesis)) {
      do {
        const node_index argument = expression();
        pending_arguments_[pending_count_++] = argument;
      } while (tokens_.accept(token::comma));
      tokens_.expect(token::right_parenthesis);
    }
    const int count = pending_count_ - base;
    nodes_[node].function = &function(name, count);
    return with_right(node, link_arguments(*nodes_[node].function, count));
  }

  const fn_entry& function(std::string_view name, int argument_count) const {
    const fn_entry* found = function_port::get().lookup(str_to_upper(name));
    if (found == nullptr) tokens_.fail_at_taken(message::undefined_function);
    if (found->external()) return *found;
    const std::optional<message> error = signature_check_count(found->arguments, argument_count);
    if (error) tokens_.fail_at_taken(*error);
    return *found;
  }

  /// Chains the last `count` pending arguments, and returns the first link.
  node_index link_arguments(const fn_entry& called, int count) {
    node_index link = no_node;
    // Runs from the last argument to the first, as each link needs the index of the next. In
    // "@F(1,2)" the call is node 0 and the numbers are nodes 1 and 2; the link for 2 is node 3,
    // the link for 1 is node 4 with 3 on its right, and the call points to 4. No arguments give
    // `no_node`.
    for (int index = count - 1; index >= 0; --index) {
      link = add(node_kind::argument, pending_arguments_[--pending_count_], link);
      nodes_[link].unevaluated =
          !called.external() && signature_descriptor(called.arguments, index, count).unevaluated;
    }
    return link;
  }

  // Nodes.

  node_index add(node_kind kind, node_index left = no_node, node_index right = no_node) {
    if (node_count_ == max_formula_nodes) tokens_.fail_at_taken(message::token_buffer_overflow);
    // The slot is reset because an earlier parse may have left values in it.
    expr_node& node = nodes_[node_count_] = expr_node{};
    node.kind = kind;
    node.left = left;
    node.right = right;
    return node_count_++;
  }

  node_index add_operation(expr_op op, node_index left = no_node, node_index right = no_node) {
    const node_index node = add(node_kind::operation, left, right);
    nodes_[node].op = op;
    return node;
  }

  node_index add_number(double value) {
    const node_index node = add(node_kind::number);
    nodes_[node].number = value;
    return node;
  }

  node_index add_address(packed_range address) {
    const node_index node = add(node_kind::cell);
    nodes_[node].range = address;
    return node;
  }

  node_index with_right(node_index node, node_index right) {
    nodes_[node].right = right;
    return node;
  }

  std::int16_t add_text(std::string text) {
    formula_.texts.push_back(std::move(text));
    return static_cast<std::int16_t>(formula_.texts.size() - 1);
  }

  sheet_id sheet_;
  token_stream tokens_;
  text_form strings_;
  formula_rec formula_;
  /// Shared, since parses never nest and clearing it would be a quarter of the work.
  static inline std::array<expr_node, max_formula_nodes> nodes_{};
  node_index node_count_ = 0;
  /// The arguments of the unfinished calls. Each has a node, so they always fit.
  std::array<node_index, max_formula_nodes> pending_arguments_;
  int pending_count_ = 0;
  int depth_ = 0;
};

}  // namespace

parse_status expr_parse(sheet_id sheet, std::string_view text, formula_rec& formula,
                        formula_syntax syntax) {
  try {
    formula = formula_parser{sheet, text, syntax}.parse();
    return {};
  } catch (const parse_status& failure) {
    formula = {};
    return failure;
  }
}

// The cell is written after a successful parse, so a bad address or bad text leaves the sheet as
// it was.
parse_status cell_set_formula(sheet_id sheet, cell_address at, std::string_view text,
                              const cell_attrs* attrs, const cell_value* result,
                              formula_syntax syntax) {
  if (!at.on_sheet()) return {false, message::illegal_cell_address};
  formula_rec formula;
  const parse_status parsed = expr_parse(sheet, text, formula, syntax);
  if (parsed) cell_set_formula(sheet, at, std::move(formula), attrs, result);
  return parsed;
}

}  // namespace norvu::inline engine
