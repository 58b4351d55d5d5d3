#pragma once

// The stack on which the formula decoders turn postfix code into our formula text. Each piece
// knows how loosely its text binds, so that an operator adds parentheses exactly where our
// parser would otherwise group the text another way.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace norvu::inline files {

/// How tightly the top operator of a text binds, in the order of our grammar (Lotus dialect): the
/// binary operators, loosest first, then a prefix, the power, the percent and a plain operand.
enum class infix_level {
  disjunction = 1,
  conjunction,
  bitwise_or,
  bitwise_xor,
  ampersand,
  equality,
  relation,
  shift,
  sum,
  product,
  prefix,
  power,
  percent,
  operand,
};

struct formula_piece {
  std::string text;
  infix_level level = infix_level::operand;
};

class text_stack {
 public:
  std::size_t size() const { return pieces_.size(); }
  bool empty() const { return pieces_.empty(); }
  void clear() { pieces_.clear(); }

  void push(std::string text, infix_level level = infix_level::operand);
  /// A number in the exact form that reads back as the same double.
  void push_number(double number);

  // Each of these is false, and changes nothing, when the stack holds too few pieces.

  /// A left-associative operator of that level.
  bool binary(std::string_view op, infix_level level);
  bool power();
  /// "-" or "+" or "#NOT#"; a minus before a negated text cancels it.
  bool prefix(std::string_view op);
  bool percent();
  bool parenthesise();

  /// The top `count` pieces, the deepest first, which leave the stack.
  std::vector<formula_piece> take(std::size_t count);

  /// The one text that a successful decode leaves.
  const std::string& result() const { return pieces_.back().text; }

 private:
  std::vector<formula_piece> pieces_;
};

/// The text of the piece, in parentheses unless it binds at least as tightly as `level`.
std::string text_at_least(const formula_piece& piece, infix_level level);

/// Our call of the function `name` on the pieces: "@NAME(a,b)".
std::string text_call(std::string_view name, std::span<const formula_piece> args);
/// The same with the pieces in the given order; an index past the pieces gives an empty argument.
std::string text_call(std::string_view name, std::span<const formula_piece> args,
                      std::initializer_list<std::size_t> order);

/// A literal year of two digits means one of the 1900s in the other programs' files, but one of
/// ours in our @DATE; it is given in full. Any other text stays.
void text_full_year(formula_piece& year);

}  // namespace norvu::inline files
