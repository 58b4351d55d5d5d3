/*
 * Encodes a call of one of our functions as Excel's postfix tokens. Each argument arrives as an
 * encoded piece with notes about its bytes; xls_encode_call corrects positions and defaults, sets
 * token classes, reorders, joins the pieces under a function token and finally corrects the
 * result. Tokens appended while later steps still use those notes must clear them, since the notes
 * decide which single bytes are rewritten. A call that cannot be encoded leaves as an xls_refusal
 * exception.
 */
#include "files/excel/encode_call.h"

#include <algorithm>
#include <utility>

#include "engine/base/calendar.h"

namespace norvu::inline files {

namespace {

bool one_of(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

void add_one(xls_piece& piece) {
  // In postfix, tokens after the piece act on its whole value. The piece is then no lone
  // reference, call or literal any more, so the notes go, or set_classes would rewrite bytes that
  // now feed the addition.
  piece.out.u8(xls_token::integer).u16(1).u8(xls_token::add);
  piece.level = excel_level::sum;
  piece.lone_token = 0;
  piece.variable_call.reset();
  piece.literal.reset();
}

/// Our MOD truncates, as Excel's does not: a-b*TRUNC(a/b).
xls_piece truncated_remainder(std::vector<xls_piece>& args) {
  if (args.size() != 2) throw xls_refusal{"invalid number of arguments"};
  std::vector<xls_piece> quotient;
  quotient.push_back(xls_join({&args[0], &args[1]}));
  quotient.back().out.u8(xls_token::divide);
  xls_piece truncated = xls_call_token(quotient, xls_trunc_function, xls_arity::variable);
  // The tokens run a b a b / TRUNC * -, with each argument written twice. For -7 and 3 this gives
  // -7-3*TRUNC(-7/3) = -1, where Excel's MOD gives 2.
  xls_piece piece = xls_join({&args[0], &args[1], &truncated});
  piece.out.u8(xls_token::multiply).u8(xls_token::subtract).u8(xls_token::parentheses);
  return piece;
}

void set_classes(std::string_view name, std::vector<xls_piece>& args) {
  const bool reference = one_of(name, {"LOOKUP", "HLOOKUP", "VLOOKUP", "INDEX", "LARGE", "MATCH",
                                       "MAX", "ISREF", "CELL", "ROW", "COUNT", "OFFSET", "KURT"});
  const bool array = one_of(name, {"DET", "INVERT", "CHITEST", "SUMPRODUCT", "MMUL", "RSQ", "STEYX",
                                   "CORR", "COVAR", "FORECAST", "FTEST"});
  for (std::size_t i = 0; i < args.size(); ++i) {
    xls_piece& arg = args[i];
    std::vector<std::uint8_t> bytes = arg.out.take();
    if (arg.variable_call) bytes[*arg.variable_call] = xls_token::variable_function;
    // A lone reference has its token at byte 0, so changing that byte changes the class of the
    // whole argument. References past the third argument keep their class.
    if (i < 3 && reference && arg.lone_token == xls_value_class(xls_token::cell))
      bytes[0] = xls_token::cell;
    if (i < 3 && reference && arg.lone_token == xls_value_class(xls_token::name))
      bytes[0] = xls_token::name;
    if (i < 3 && array && arg.lone_token == xls_token::area)
      bytes[0] = xls_array_class(xls_token::area);
    if (i < 3 && array && arg.lone_token == xls_value_class(xls_token::name)) {
      bytes[0] = xls_array_class(xls_token::name);
    }
    arg.out.bytes(bytes);
  }
}

void reorder(std::string_view name, std::vector<xls_piece>& args) {
  if (name == "FORECAST" && args.size() >= 3) std::swap(args[1], args[2]);
  if (name == "IRR" && args.size() >= 2) std::swap(args[0], args[1]);
  if (one_of(name, {"PV", "FV", "XIRR", "PMT"}) && args.size() >= 3) {
    // Moves our first argument to third place: 100, 5%, 10 becomes 5%, 10, 100. Further arguments
    // stay where they are.
    std::rotate(args.begin(), args.begin() + 1, args.begin() + 3);
    if (name == "FV")
      args[2].out.u8(xls_token::parentheses).u8(xls_token::number).f64(-1).u8(xls_token::multiply);
  }
}

void adjust_arguments(std::string_view name, std::vector<xls_piece>& args) {
  // Our default is 0 and Excel's is 1, so ours has to be written out.
  if (name == "MATCH" && args.size() == 2) args.push_back(xls_number(0));
  // Only a literal year can be expanded, since the value of an expression is not known here. The
  // range test also keeps the cast to int within bounds.
  if (name == "DATE" && !args.empty() && args[0].literal && *args[0].literal >= 0 &&
      *args[0].literal < 100) {
    args[0] = xls_number(date_expand_year(static_cast<int>(*args[0].literal)));
  }
  const auto shift = [&](std::size_t index) {
    if (index < args.size()) add_one(args[index]);
  };
  if (name == "CHOOSE") shift(0);
  if (name == "MID" || name == "REPLACE") shift(1);
  if (one_of(name, {"FIND", "HLOOKUP", "VLOOKUP"})) shift(2);
}

void correct_result(std::string_view name, xls_piece& piece) {
  const auto subtract = [&](unsigned amount) {
    // The new tokens follow the call, which is then no longer the outermost operation, so the note
    // of its position goes. For YEAR, Excel's 1995 becomes our 95.
    piece.out.u8(xls_token::integer).u16(amount).u8(xls_token::subtract);
    piece.level = excel_level::sum;
    piece.variable_call.reset();
  };
  if (one_of(name, {"CUMIPMT", "CUMPRINC", "IPMT", "PPMT", "PMT", "PV"})) {
    piece.out.u8(xls_token::unary_minus);
    piece.level = excel_level::negation;
    piece.variable_call.reset();
    piece.negated_call = true;
  }
  if (name == "FIND" || name == "COL") subtract(1);
  if (name == "YEAR") subtract(1900);
}

}  // namespace

xls_piece xls_number(double number) {
  xls_piece piece;
  piece.out.u8(xls_token::number).f64(number);
  piece.literal = number;
  return piece;
}

xls_piece xls_join(std::initializer_list<const xls_piece*> pieces) {
  xls_piece joined;
  for (const xls_piece* piece : pieces) joined.out.bytes(piece->out.view());
  return joined;
}

xls_piece xls_call_token(const std::vector<xls_piece>& args, int number, xls_arity arity) {
  xls_piece piece;
  for (const xls_piece& arg : args) piece.out.bytes(arg.out.view());
  if (arity == xls_arity::fixed) {
    piece.out.u8(xls_value_class(xls_token::function)).u16(number);
  } else {
    // Noted before the token is written, so this is the offset of the token itself, behind the
    // arguments.
    piece.variable_call = piece.out.size();
    piece.out.u8(xls_value_class(xls_token::variable_function)).u8(args.size()).u16(number);
  }
  return piece;
}

xls_piece xls_encode_call(std::string_view ours, std::vector<xls_piece> args) {
  // These mean something else in Excel. Excel's AND, OR and NOT are our operators, which answer
  // only 0 or 1; our functions answer -1 for an operand that is neither.
  if (one_of(ours, {"RATE", "AND", "OR", "NOT"}))
    throw xls_refusal{"unsupported function reference"};
  if (ours == "MOD") return truncated_remainder(args);
  const std::string_view name = xls_excel_name(ours);
  const int number = xls_fn_number(name);
  const int addin = number < 0 ? xls_addin_index(name) : 0;
  if (number < 0 && addin == 0) throw xls_refusal{"unsupported function reference"};

  // The order matters: corrections and classes go by the positions before reorder, and a default
  // added here counts in the arity check below.
  adjust_arguments(name, args);
  set_classes(name, args);
  reorder(name, args);

  xls_piece piece;
  if (addin > 0) {
    xls_piece reference;
    reference.out.u8(xls_token::external_begin).u16(1).u16(0).u16(1).u16(1).u16(0);
    reference.out.u8(xls_token::name).u16(addin).zeros(8);
    reference.out.u8(xls_token::external_end).zeros(4);
    // Goes in after the class changes, and counts as an argument: two real ones give a count of 3.
    args.insert(args.begin(), std::move(reference));
    piece = xls_call_token(args, xls_addin_call, xls_arity::variable);
  } else {
    const xls_fn_entry& entry = *xls_function(number);
    if (entry.arity == xls_arity::fixed && std::ssize(args) != entry.arguments) {
      throw xls_refusal{"invalid number of arguments"};
    }
    if (args.size() > 0x7F) throw xls_refusal{"invalid number of arguments"};
    piece = xls_call_token(args, number, entry.arity);
  }
  correct_result(name, piece);
  return piece;
}

std::string_view xls_address_refusal(cell_address at) {
  // The column is tested first, so an address outside both limits is refused for its column. An
  // empty result means that it fits.
  if (at.col > xls_last_col) return "cell's column index is greater than IV";
  if (at.row > xls_last_row) return "cell's row index is greater than 8192";
  return {};
}

}  // namespace norvu::inline files
