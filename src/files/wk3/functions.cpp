/*
 * Maps WK3 function opcodes and 1-2-3 add-in names to our function names and back, by linear
 * search in two constant tables. The position in the first table is the opcode less 31, so an
 * entry may not be inserted, removed or moved without shifting the opcodes after it; unassigned
 * opcodes hold an empty name to keep the place. The decoder goes from opcode or add-in name to our
 * name, the encoder the other way. Names with "?" are distinct entries: "AVG?" is opcode 81 and
 * "AVG" is 153, so each is written back as it was read.
 */
#include "files/wk3/functions.h"

#include <algorithm>
#include <iterator>

namespace norvu::inline files {

namespace {

/// Opcodes 31..160.
constexpr wk3_fn_entry functions[] = {
    {"NA", 0, false},
    {"ERR", 0, false},
    {"ABS", 1, false},
    {"INT", 1, false},
    {"SQRT", 1, false},
    {"LOG", 1, false},
    {"LN", 1, false},
    {"PI", 0, false},
    {"SIN", 1, false},
    {"COS", 1, false},
    {"TAN", 1, false},
    {"ATAN2", 2, false},
    {"ATAN", 1, false},
    {"ASIN", 1, false},
    {"ACOS", 1, false},
    {"EXP", 1, false},
    {"MOD", 2, false},
    {"CHOOSE", 2, true},
    {"ISNA", 1, false},
    {"ISERROR", 1, false},
    {"FALSE", 0, false},
    {"TRUE", 0, false},
    {"RAND", 0, false},
    {"DATE", 3, false},
    {"NOW", 0, false},
    {"PMT", 3, false},
    {"PV", 3, false},
    {"FV", 3, false},
    {"IF", 3, false},
    {"DAY", 1, false},
    {"MONTH", 1, false},
    {"YEAR", 1, false},
    {"ROUND", 2, false},
    {"TIME", 3, false},
    {"HOUR", 1, false},
    {"MINUTE", 1, false},
    {"SECOND", 1, false},
    {"ISNUMBER", 1, false},
    {"ISSTRING", 1, false},
    {"LENGTH", 1, false},
    {"VALUE", 1, false},
    {"STRING", 2, false},
    {"MID", 3, false},
    {"CHAR", 1, false},
    {"CODE", 1, false},
    {"FIND", 3, false},
    {"DATEVALUE", 1, false},
    {"TIMEVALUE", 1, false},
    {"CELLPOINTER", 1, false},
    {"SUM", 1, true},
    {"AVG?", 1, true},
    {"COUNT", 1, true},
    {"MIN?", 1, true},
    {"MAX?", 1, true},
    {"VLOOKUP", 3, false},
    {"NPV", 2, false},
    {"VAR?", 1, true},
    {"STD?", 1, true},
    {"IRR", 2, false},
    {"HLOOKUP", 3, false},
    {"DSUM", 3, true},
    {"DAVG", 3, true},
    {"DCNT", 3, true},
    {"DMIN", 3, true},
    {"DMAX", 3, true},
    {"DVAR", 3, true},
    {"DSTD", 3, true},
    {"INDEX", 3, true},
    {"COLS", 1, false},
    {"ROWS", 1, false},
    {"REPEAT", 2, false},
    {"UPPER", 1, false},
    {"LOWER", 1, false},
    {"LEFT", 2, false},
    {"RIGHT", 2, false},
    {"REPLACE", 4, false},
    {"PROPER", 1, false},
    {"CELL", 2, false},
    {"TRIM", 1, false},
    {"CLEAN", 1, false},
    {"S", 1, false},
    {"N", 1, false},
    {"EXACT", 2, false},
    {"APP", 1, false},
    {"@", 1, false},
    {"RATE", 3, false},
    {"TERM", 3, false},
    {"CTERM", 3, false},
    {"SLN", 3, false},
    {"SYD", 4, false},
    {"DDB", 4, false},
    {"SPLFUNC", 1, true},
    {"SHEETS", 1, false},
    {"INFO", 1, false},
    {"SUMPRODUCT", 1, true},
    {"ISRANGE", 1, false},
    {"DGET", 3, true},
    {"DQUERY", 2, true},
    {"COORD", 4, false},
    {"RES0", 0, true},
    {"TODAY", 0, false},
    {"VDB", 4, true},
    {"DVARS", 3, true},
    {"DSTDS", 3, true},
    {"VARS?", 1, true},
    {"STDS?", 1, true},
    {"DAYS360", 2, false},
    {"RES1", 0, true},
    {"ISAPP", 0, true},
    {"ISAAF", 0, true},
    {"WEEKDAY?", 1, false},
    {"", 0, false},
    {"RANK", 2, true},
    {"", 0, false},
    {"", 0, false},
    {"HEXTONUM", 1, false},
    {"NUMTOHEX", 1, false},
    {"DB", 4, false},
    {"", 0, false},
    {"", 0, false},
    {"", 0, false},
    {"", 0, false},
    {"AVG", 1, true},
    {"PURECOUNT", 1, true},
    {"MAX", 1, true},
    {"MIN", 1, true},
    {"STD", 1, true},
    {"VAR", 1, true},
    {"STDS", 1, true},
    {"VARS", 1, true},
};

// Kept apart from the table because its opcode lies far beyond the last entry. Writing does not
// use it: wk3_fn_opcode finds the DAYS360 in the table, opcode 137, which takes two arguments and
// no count byte.
constexpr wk3_fn_entry counted_days360{"DAYS360", 2, true};

// One add-in function under both names. Searches for our name must go through program(), since
// ours is empty for the many names that are alike.
struct name_pair {
  std::string_view lotus;
  std::string_view ours;  ///< empty when it is the same

  std::string_view program() const { return ours.empty() ? lotus : ours; }
};

// The order has no meaning here, but the first match wins when a name occurs twice, so repeated
// entries must agree. Some of our names are also in the opcode table: FVAL is read as FV, yet FV
// is written as opcode 58 and not as the add-in.
constexpr name_pair add_ins[] = {
    {"ACCRUED", "ACCRINT"},
    {"ATANH", ""},
    {"ACOSH", ""},
    {"COT", ""},
    {"COTH", ""},
    {"CSC", ""},
    {"CSCH", ""},
    {"ASEC", ""},
    {"ASECH", ""},
    {"ASINH", ""},
    {"AVEDEV", ""},
    {"BESSELI", ""},
    {"BESSELJ", ""},
    {"BESSELK", ""},
    {"BESSELY", ""},
    {"BETA", ""},
    {"BINOMIAL", ""},
    {"CHIDIST", ""},
    {"CHITEST", ""},
    {"COMBIN", ""},
    {"CORREL", "CORR"},
    {"COSH", ""},
    {"COT", ""},
    {"COTH", ""},
    {"COV", ""},
    {"CRITBINOMIAL", ""},
    {"CSC", ""},
    {"CSCH", ""},
    {"DEGTORAD", "RADIANS"},
    {"DEVSQ", "SSE"},
    {"DURATION", ""},
    {"ERF", ""},
    {"ERFC", ""},
    {"EVEN", ""},
    {"FACT", ""},
    {"FDIST", ""},
    {"FTEST", ""},
    {"FVAL", "FV"},
    {"GAMMA", ""},
    {"GAMMALN", "LNGAMMA"},
    {"GEOMEAN", "GMEAN"},
    {"HARMEAN", "HMEAN"},
    {"IPAYMT", "CUMIPMT"},
    {"IRATE", ""},
    {"ISEMPTY", ""},
    {"ISFILE", "FILEEXISTS"},
    {"KURTOSIS", ""},
    {"LARGE", ""},
    {"MATCH", ""},
    {"MDURATION", ""},
    {"MEDIAN", ""},
    {"MIRR2", "MIRR"},
    {"MODULO", "MODULUS"},
    {"NEXTMONTH", ""},
    {"NETWORKDAYS", ""},
    {"NORMAL", ""},
    {"NPER", ""},
    {"ODD", ""},
    {"PAYMT", "PMT"},
    {"PERCENTILE", ""},
    {"PERMUT", ""},
    {"POISSON", ""},
    {"PPAYMT", "CUMPRINC"},
    {"PRANK", "PERCENTRANK"},
    {"PRICE", ""},
    {"PRODUCT", ""},
    {"PVAL", "PV"},
    {"QUOTIENT", ""},
    {"RADTODEG", "DEGREES"},
    {"REGRESSION", ""},
    {"ROUNDDOWN", "INT"},
    {"ROUNDM", ""},
    {"ROUNDUP", "CEIL"},
    {"SIGN", ""},
    {"SINH", ""},
    {"SKEWNESS", ""},
    {"SMALL", ""},
    {"SQRTPI", ""},
    {"SUMSQ", ""},
    {"SUMXMY2", ""},
    {"TANH", ""},
    {"TDIST", ""},
    {"TRUNC", ""},
    {"TTEST", ""},
    {"WORKDAY", "WORKDAY?"},
    {"YIELD", ""},
};

}  // namespace

// The pointer refers to static data, so callers may keep it and must not free it.
const wk3_fn_entry* wk3_function(int opcode) {
  if (opcode == wk3_counted_days360) return &counted_days360;
  const int index = opcode - wk3_first_function;
  // Opcodes below 31 give a negative index and those above 160 one past the table; both count as
  // no function.
  if (index < 0 || index >= static_cast<int>(std::size(functions))) return nullptr;
  return functions[index].name.empty() ? nullptr : &functions[index];
}

std::string_view wk3_opcode_name(unsigned opcode) {
  // Indexed by opcode, 0 to 30, so the order must match the constants in wk3_op: position 14 is
  // NEG, as negate is 14.
  static constexpr std::string_view operators[] = {
      "TCONSTANT", "CREF",  "RREF",  "RETURN",    "PRENS",   "ICONSTANT", "STRING", "NRREF",
      "ABSNREF",   "ERREF", "ECREF", "ECONSTANT", "DBFIELD", "DBOFFSET",  "NEG",    "PLU",
      "MNS",       "MUL",   "DIV",   "POW",       "EQ",      "NE",        "LE",     "GE",
      "LT",        "GT",    "AND",   "OR",        "NOT",     "UPLU",      "CAT",
  };
  if (opcode < std::size(operators)) return operators[opcode];
  const wk3_fn_entry* const entry = wk3_function(static_cast<int>(opcode));
  // An add-in call shows as SPLFUNC, its name in the table; the decoder traces the name from the
  // block separately.
  return entry == nullptr ? "UNKNOWN" : entry->name;
}

// The comparison is exact, with case and any "?" included. For a name that occurs more than once
// the lowest opcode is returned.
int wk3_fn_opcode(std::string_view name) {
  const auto found = std::ranges::find(functions, name, &wk3_fn_entry::name);
  // An empty name would otherwise match the first unassigned place and give opcode 142.
  if (found == std::end(functions) || name.empty()) return -1;
  return static_cast<int>(found - std::begin(functions)) + wk3_first_function;
}

// Returns our spelling even when it equals the 1-2-3 one: ATANH gives ATANH, PRANK gives
// PERCENTRANK. None therefore means that the name is not in the table, and the decoder then uses
// the name from the file.
std::optional<std::string_view> wk3_program_name(std::string_view lotus) {
  const auto found = std::ranges::find(add_ins, lotus, &name_pair::lotus);
  if (found == std::end(add_ins)) return std::nullopt;
  return found->program();
}

// Matches our spelling only: ACCRINT gives ACCRUED, while ACCRUED itself gives none. It would also
// turn INT into ROUNDDOWN, which the encoder avoids by asking wk3_fn_opcode first.
std::optional<std::string_view> wk3_lotus_name(std::string_view ours) {
  const auto found = std::ranges::find(add_ins, ours, &name_pair::program);
  if (found == std::end(add_ins)) return std::nullopt;
  return found->lotus;
}

}  // namespace norvu::inline files
