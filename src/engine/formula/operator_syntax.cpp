/*
 * Maps tokens to operators, with their binding strength, and operators back to text. Plus and
 * minus are in both the infix and the prefix table, so the caller must choose by position: prefix
 * where an operand is due, infix after one. An unknown token shows in the result of a lookup;
 * nothing is raised.
 */
#include "engine/formula/operator_syntax.h"

namespace norvu::inline engine {

namespace {

using token = expr_token_code;

// Counts up from 1 for `disjunction` to 10 for `product`, so the order of the lines is the
// precedence. 1+2<<3 groups as (1+2)<<3 because `sum` is 9 and `shift` is 8.
enum binding {
  disjunction = loosest_binding,
  conjunction,
  bitwise_or,
  bitwise_xor,
  bitwise_and,
  equality,
  relation,
  shift,
  sum,
  product,
};

}  // namespace

binary_operator binary_operator_of(token code) {
  switch (code) {
    case token::logical_or: return {expr_op::logical_or, disjunction};
    case token::logical_and: return {expr_op::logical_and, conjunction};
    case token::bar: return {expr_op::bit_or, bitwise_or};
    // The caret token is the exclusive or; a power has no entry here, although the lotus dialect
    // writes it as "^".
    case token::caret: return {expr_op::bit_xor, bitwise_xor};
    // Binds more loosely than equality, so "a"&"b"="ab" groups as "a"&("b"="ab").
    case token::ampersand: return {expr_op::ampersand, bitwise_and};
    case token::equals:
    case token::double_equals: return {expr_op::equal, equality};
    case token::not_equal: return {expr_op::not_equal, equality};
    case token::less: return {expr_op::less, relation};
    case token::greater: return {expr_op::greater, relation};
    case token::less_equal: return {expr_op::less_equal, relation};
    case token::greater_equal: return {expr_op::greater_equal, relation};
    case token::shift_left: return {expr_op::shift_left, shift};
    case token::shift_right: return {expr_op::shift_right, shift};
    case token::plus: return {expr_op::add, sum};
    case token::minus: return {expr_op::subtract, sum};
    case token::times: return {expr_op::multiply, product};
    case token::divide: return {expr_op::divide, product};
    case token::percent: return {expr_op::modulo, product};
    // Gives binding 0, which fails a test against any minimum from `loosest_binding` up.
    default: return {};
  }
}

std::optional<expr_op> prefix_operator_of(token code) {
  switch (code) {
    case token::plus: return expr_op::plus;
    case token::minus: return expr_op::negate;
    case token::logical_not: return expr_op::logical_not;
    case token::tilde: return expr_op::bit_not;
    default: return std::nullopt;
  }
}

// Prefix tokens are left out; `prefix_operator_of` covers them.
bool begins_operand(token code) {
  switch (code) {
    case token::hash:
    case token::left_parenthesis:
    case token::cell_name:
    case token::name:
    case token::function_name:
    case token::string:
    case token::number:
    case token::hex_number:
    case token::invalid_reference: return true;
    default: return false;
  }
}

// The text alone does not identify the operator: "+", "-" and "%" each serve two, and "^" is a
// power in lotus but an exclusive or otherwise. The views refer to literals, so they never expire.
std::string_view operator_text(expr_op op, formula_dialect dialect) {
  const bool lotus = dialect == formula_dialect::lotus;
  switch (op) {
    case expr_op::add:
    case expr_op::plus: return "+";
    case expr_op::subtract:
    case expr_op::negate: return "-";
    case expr_op::multiply: return "*";
    case expr_op::divide: return "/";
    case expr_op::power: return lotus ? "^" : "**";
    case expr_op::modulo:
    case expr_op::percent: return "%";
    case expr_op::logical_and: return lotus ? "#AND#" : "&&";
    case expr_op::logical_or: return lotus ? "#OR#" : "||";
    case expr_op::logical_not: return lotus ? "#NOT#" : "!";
    case expr_op::ampersand: return "&";
    case expr_op::bit_or: return "|";
    case expr_op::bit_xor: return lotus ? "/*XOR*/" : "^";
    case expr_op::bit_not: return "~";
    case expr_op::shift_left: return "<<";
    case expr_op::shift_right: return ">>";
    case expr_op::equal: return lotus ? "=" : "==";
    case expr_op::not_equal: return lotus ? "<>" : "!=";
    case expr_op::less: return "<";
    case expr_op::greater: return ">";
    case expr_op::less_equal: return "<=";
    case expr_op::greater_equal: return ">=";
    case expr_op::conditional: return "?";
    case expr_op::range: return "..";
    case expr_op::invalid_reference: return lotus ? "ERR" : "??";
  }
  return {};
}

}  // namespace norvu::inline engine
