/*
 * Rewrites a call of an Excel function as our formula text. xls_decode_call takes the arguments
 * off the stack, finds our name for the function and tries the logical operators first; other
 * calls are put together by call_piece in our argument order, and some get a sign or an offset
 * around the whole. The corrections in adjust_arguments use Excel's positions, so they must run
 * before call_piece reorders. Many of these changes mirror the encoder's, and changing one side
 * alone would break a round trip.
 */
#include "files/excel/decode_call.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/number_text.h"
#include "engine/base/text.h"
#include "engine/sheet/range.h"
#include "files/codec/job.h"
#include "files/excel/functions.h"

namespace norvu::inline files {

namespace {

using arguments = std::vector<formula_piece>;

// The level matters: "a"&"b" also starts with a quote but is no single constant.
bool is_string(const formula_piece& piece) {
  return piece.level == infix_level::operand && piece.text.starts_with('"');
}

// Only a string constant is converted, so "10:30" becomes @TIMEVALUE("10:30"), while a reference
// to a cell stays as it is.
void wrap_string(arguments& args, std::size_t index, std::string_view function) {
  if (index < args.size() && is_string(args[index])) {
    args[index] = {"@" + std::string{function} + "(" + args[index].text + ")"};
  }
}

/// `piece` with `suffix` (such as "-1") appended, as a sum.
formula_piece shifted(const formula_piece& piece, std::string_view suffix) {
  // A looser text gets parentheses first: A1+2 gives A1+2-1, but A1=B1 gives (A1=B1)-1.
  return {text_at_least(piece, infix_level::sum) + std::string{suffix}, infix_level::sum};
}

void adjust_arguments(std::string_view name, arguments& args) {
  const auto add = [&](std::size_t index, std::string_view suffix) {
    if (index < args.size()) args[index] = shifted(args[index], suffix);
  };
  // Excel's factor is 2 when it is left out, so a literal 2 can go.
  if (name == "DDB" && args.size() == 5 && args[4].text == "2") args.pop_back();
  if (name == "FIND") {
    // Excel counts the start from 1 and we count from 0, so a missing start is 0 and a given 3
    // becomes 3-1.
    if (args.size() < 3)
      args.push_back({"0"});
    else
      add(2, "-1");
  }
  if (name == "DATE" && !args.empty()) text_full_year(args[0]);
  if (name == "CHOOSE") add(0, "-1");
  if (name == "MID" || name == "REPLACE") add(1, "-1");
  if (name == "HLOOKUP" || name == "VLOOKUP") add(2, "-1");
  // Excel's match type is 1 when left out, while the encoder fills in 0 for ours, so the 1 has to
  // be written.
  if (name == "MATCH" && args.size() == 2) args.push_back({"1"});
  // FV has its sign changed in the payment, the third argument in Excel's order; the functions in
  // negated() get a minus before the whole call instead.
  if (name == "FV" && args.size() > 2)
    args[2] = {"(" + args[2].text + ")*-1", infix_level::product};
  if (name == "FACT" && !args.empty()) args[0] = {"@INT(" + args[0].text + ")"};
  if (name == "HOUR" || name == "MINUTE" || name == "SECOND") wrap_string(args, 0, "TIMEVALUE");
  if (name == "DAY" || name == "DAYS360" || name == "EDATE" || name == "EOMONTH" ||
      name == "MONTH" || name == "WEEKDAY" || name == "YEAR") {
    wrap_string(args, 0, "DATEVALUE");
  }
  if (name == "DAYS360") wrap_string(args, 1, "DATEVALUE");
}

bool negated(std::string_view name) {
  return name == "CUMIPMT" || name == "CUMPRINC" || name == "IPMT" || name == "PPMT" ||
         name == "PMT" || name == "PV";
}

formula_piece call_piece(std::string_view name, arguments& args) {
  if (name == "IRR") {
    // Excel's guess comes after the flows, and 10% stands for one that is not given.
    if (args.size() == 1) args.push_back(formula_piece{"10%", infix_level::percent});
    // A call on A1..A5 alone becomes @IRR(10%,A1..A5).
    return {text_call(name, args, {1, 0})};
  }
  if ((name == "IPMT" || name == "PPMT") && args.size() == 4) {
    // Excel's final balance may be left out, and is then 0; ours must be given.
    args.push_back(formula_piece{"0"});
  }
  if (name == "XIRR" && args.size() >= 2) {
    if (args.size() == 2) args.push_back({"10%", infix_level::percent});
    return {text_call(name, args, {2, 0, 1})};
  }
  if (name == "QUOTIENT" && args.size() == 2) {
    return {"@INT(" + text_at_least(args[0], infix_level::product) + "/" +
            text_at_least(args[1], infix_level::prefix) + ")"};
  }
  if (name == "FORECAST" && args.size() == 3) return {text_call(name, args, {0, 2, 1})};
  if (name == "SQRTPI" && args.size() == 1) {
    return {"@SQRT(@PI()*" + text_at_least(args[0], infix_level::prefix) + ")"};
  }
  if ((name == "PV" || name == "FV" || name == "PMT") && args.size() == 3) {
    return {text_call(name, args, {2, 0, 1})};
  }
  return {text_call(name, args)};
}

/// A reference to more than one cell, or a name that may be one.
bool may_be_range(const formula_piece& piece) {
  const std::string& text = piece.text;
  if (piece.level != infix_level::operand || text.empty()) return false;
  if (text.front() == '@' || text.front() == '(' || text.front() == '"') return false;
  if (number_parse(text)) return false;
  const std::optional<packed_range> range = range_parse(text);
  // A text that is no range is taken for a name, which may stand for many cells.
  return !range || !range->single_cell();
}

/// Excel's NOT, AND and OR answer true or false, as our operators do, where our functions of those
/// names answer -1 for an operand that is neither 0 nor 1. Over a range, which the operators do
/// not take, the function is the nearest.
std::optional<formula_piece> logical_piece(std::string_view name, const arguments& args) {
  if (args.empty() || std::ranges::any_of(args, may_be_range)) return std::nullopt;
  if (name == "NOT" && args.size() == 1) {
    return formula_piece{"#NOT#" + text_at_least(args[0], infix_level::power), infix_level::prefix};
  }
  if (name != "AND" && name != "OR") return std::nullopt;
  if (args.size() == 1) {
    // The comparison keeps the answer at 0 or 1: AND(5) gives 5<>0, which is 1, where 5 alone
    // would stay 5.
    return formula_piece{text_at_least(args[0], infix_level::equality) + "<>0",
                         infix_level::equality};
  }
  const infix_level level = name == "AND" ? infix_level::conjunction : infix_level::disjunction;
  const std::string_view op = name == "AND" ? "#AND#" : "#OR#";
  formula_piece joined = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    // An OR inside an AND gets parentheses, as in (A1#OR#B1)#AND#C1.
    joined.text = text_at_least(joined, level).append(op) +
                  text_at_least(args[i], static_cast<infix_level>(static_cast<int>(level) + 1));
    joined.level = level;
  }
  return joined;
}

}  // namespace

bool xls_decode_call(text_stack& stack, unsigned number, std::optional<unsigned> count,
                     int trace_level) {
  const xls_fn_entry* const entry = xls_function(static_cast<int>(number));
  const bool addin = number == xls_addin_call;
  if ((entry == nullptr || entry->name == "UNK") && !addin) {
    codec_tracef(trace_level, 10, "unk n={} ", number);
  }
  if (entry == nullptr && !addin) return false;
  std::size_t wanted = count ? *count : static_cast<std::size_t>(entry->arguments);
  // Checked here because take() would quietly return fewer pieces. Once the arguments are taken, a
  // false return does not put them back.
  if (wanted > stack.size()) return false;
  arguments args = stack.take(wanted);

  std::string name;
  if (addin) {
    if (args.empty()) return false;
    // An add-in call carries its function's name as the deepest argument, which must go before the
    // others are numbered.
    name = str_to_upper(args.front().text);
    args.erase(args.begin());
  } else {
    name = std::string{entry->name};
  }
  if (name == "RATE") return false;
  name = std::string{xls_our_name(name)};
  if (const std::optional<formula_piece> logical = logical_piece(name, args)) {
    stack.push(logical->text, logical->level);
    return true;
  }

  formula_piece piece;
  if (negated(name)) {
    piece = call_piece(name, args);
    piece = {"-" + piece.text, infix_level::prefix};
  } else {
    adjust_arguments(name, args);
    piece = call_piece(name, args);
    if (name == "FIND" || name == "COL") piece = shifted(piece, "+1");
    // Our @YEAR counts from 1900, so the year 1995 is 95+1900.
    if (name == "YEAR") piece = shifted(piece, "+1900");
  }
  stack.push(std::move(piece.text), piece.level);
  return true;
}

}  // namespace norvu::inline files
