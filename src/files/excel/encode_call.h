#pragma once

// The pieces from which the Excel formula encoder builds its tokens, and the rules by which it
// calls functions.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/sheet/address.h"
#include "files/excel/functions.h"
#include "files/excel/tokens.h"

namespace norvu::inline files {

/// The last row and column that a BIFF4 sheet holds, IV8192.
inline constexpr int xls_last_row = 8192;
inline constexpr int xls_last_col = 255;

/// How tightly Excel binds, loosest first.
enum class excel_level {
  comparison = 1,
  concatenation,
  sum,
  product,
  power,
  percent,
  negation,
  operand
};

constexpr excel_level xls_tighter(excel_level level) {
  return static_cast<excel_level>(static_cast<int>(level) + 1);
}

/// The tokens of one operand or argument.
struct xls_piece {
  byte_writer out;
  excel_level level = excel_level::operand;
  /// The code of the one reference or name token that the piece consists of, or 0.
  std::uint8_t lone_token = 0;
  /// Where the call token ends the piece, when one does and has a variable count.
  std::optional<std::size_t> variable_call;
  std::optional<double> literal;
  /// The piece ends in the unary minus that turns Excel's sign of a payment into ours.
  bool negated_call = false;
};

/// Thrown by the encoder with the text to report.
struct xls_refusal {
  std::string text;
};

xls_piece xls_number(double number);

/// The pieces one after the other.
xls_piece xls_join(std::initializer_list<const xls_piece*> pieces);

/// The arguments followed by the call of the function with that number.
xls_piece xls_call_token(const std::vector<xls_piece>& args, int number, xls_arity arity);

/// A call of our function `name`, translated to Excel's meaning; throws `xls_refusal`.
xls_piece xls_encode_call(std::string_view name, std::vector<xls_piece> args);

/// What is reported for a cell that a BIFF4 sheet cannot hold; empty when it can.
std::string_view xls_address_refusal(cell_address at);

}  // namespace norvu::inline files
