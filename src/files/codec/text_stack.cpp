/*
 * Builds formula text from postfix code: operands are pushed as text, and each operator replaces
 * the pieces on top by one text with a level of its own. Parentheses come from comparing a piece's
 * level with the one the operator needs, so a wrong level would silently change how the formula
 * groups. Calls are not joined on the stack: the caller takes the arguments off, joins them with
 * text_call and pushes the result.
 */
#include "files/codec/text_stack.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/number_text.h"
#include "engine/formula/printer.h"

namespace norvu::inline files {

namespace {

infix_level tighter(infix_level level) {
  return static_cast<infix_level>(static_cast<int>(level) + 1);
}

}  // namespace

std::string text_call(std::string_view name, std::span<const formula_piece> args) {
  std::string text = "@" + std::string{name} + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ',';
    text += args[i].text;
  }
  return text + ")";
}

std::string text_call(std::string_view name, std::span<const formula_piece> args,
                      std::initializer_list<std::size_t> order) {
  std::string text = "@" + std::string{name} + "(";
  bool first = true;
  for (const std::size_t index : order) {
    if (!std::exchange(first, false)) text += ',';
    if (index < args.size()) text += args[index].text;
  }
  return text + ")";
}

std::string text_at_least(const formula_piece& piece, infix_level level) {
  if (piece.level >= level) return piece.text;
  return "(" + piece.text + ")";
}

void text_stack::push(std::string text, infix_level level) {
  pieces_.push_back({std::move(text), level});
}

void text_stack::push_number(double number) {
  std::string text;
  expr_append_number(text, number, number_digits::exact);
  // The sign counts as a prefix, so that -2 under a power is written (-2)^2.
  const bool negative = text.starts_with('-');
  push(std::move(text), negative ? infix_level::prefix : infix_level::operand);
}

bool text_stack::binary(std::string_view op, infix_level level) {
  if (size() < 2) return false;
  const formula_piece right = std::move(pieces_.back());
  pieces_.pop_back();
  formula_piece& left = pieces_.back();
  // The left side may have the same level, but the right side must bind tighter: (a-b) minus c
  // gives a-b-c, while a minus (b-c) keeps its parentheses.
  left.text = text_at_least(left, level).append(op) + text_at_least(right, tighter(level));
  left.level = level;
  return true;
}

bool text_stack::power() {
  return binary("^", infix_level::power);
}

bool text_stack::prefix(std::string_view op) {
  if (empty()) return false;
  formula_piece& operand = pieces_.back();
  if (op == "-" && operand.level == infix_level::prefix && operand.text.starts_with('-')) {
    operand.text.erase(0, 1);
    // What follows the minus binds at least as tightly as a power, so this level holds: -a^b
    // becomes a^b.
    operand.level = infix_level::power;
    return true;
  }
  operand.text = std::string{op} + text_at_least(operand, infix_level::power);
  operand.level = infix_level::prefix;
  return true;
}

bool text_stack::percent() {
  if (empty()) return false;
  formula_piece& operand = pieces_.back();
  operand.text = text_at_least(operand, infix_level::operand) + "%";
  operand.level = infix_level::percent;
  return true;
}

bool text_stack::parenthesise() {
  if (empty()) return false;
  formula_piece& inner = pieces_.back();
  inner.text = "(" + inner.text + ")";
  inner.level = infix_level::operand;
  return true;
}

std::vector<formula_piece> text_stack::take(std::size_t count) {
  // Asking for too many gives fewer pieces and no failure, so a caller that needs them all must
  // compare size() first.
  if (count > size()) count = size();
  std::vector<formula_piece> taken(std::make_move_iterator(pieces_.end() - count),
                                   std::make_move_iterator(pieces_.end()));
  pieces_.resize(pieces_.size() - count);
  return taken;
}

void text_full_year(formula_piece& year) {
  const std::optional<double> value = number_parse(year.text);
  // So 85 becomes 1985, while 100, 85.5 and -1 stay.
  if (!value || *value < 0 || *value >= 100 || *value != std::floor(*value)) return;
  year.text = number_text_exact(*value + 1900);
}

}  // namespace norvu::inline files
