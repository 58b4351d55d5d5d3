/*
 * Translates between the opcodes of Lotus @functions and their names and argument counts. Both
 * lookups search one constant table, whose order is the opcode numbering, and build their result
 * through the same helper, so the two directions cannot disagree about a function.
 */
#include "files/lotus/wks_functions.h"

#include <algorithm>
#include <array>

namespace norvu::inline files {

namespace {

constexpr int variable = variable_arguments;
constexpr std::uint8_t first_opcode = 0x1F;

// An entry has no opcode of its own: its position gives it. An entry put in or taken out would
// renumber every function after it.
struct row {
  std::string_view name;
  int arguments;
};

/// In opcode order.
constexpr std::array<row, 91> rows = {{
    {"NA", 0},          {"ERR", 0},
    {"ABS", 1},         {"INT", 1},
    {"SQRT", 1},        {"LOG", 1},
    {"LN", 1},          {"PI", 0},
    {"SIN", 1},         {"COS", 1},
    {"TAN", 1},         {"ATAN2", 2},
    {"ATAN", 1},        {"ASIN", 1},
    {"ACOS", 1},        {"EXP", 1},
    {"MOD", 2},         {"CHOOSE", variable},
    {"ISNA", 1},        {"ISERR", 1},
    {"FALSE", 0},       {"TRUE", 0},
    {"RAND", 0},        {"DATE", 3},
    {"NOW", 0},         {"PMT", 3},
    {"PV", 3},          {"FV", 3},
    {"IF", 3},          {"DAY", 1},
    {"MONTH", 1},       {"YEAR", 1},
    {"ROUND", 2},       {"TIME", 3},
    {"HOUR", 1},        {"MINUTE", 1},
    {"SECOND", 1},      {"ISNUMBER", 1},
    {"ISSTRING", 1},    {"LENGTH", 1},
    {"VALUE", 1},       {"STRING", 2},
    {"MID", 3},         {"CHAR", 1},
    {"CODE", 1},        {"FIND", 3},
    {"DATEVALUE", 1},   {"TIMEVALUE", 1},
    {"CELLPOINTER", 1}, {"SUM", variable},
    {"AVG", variable},  {"COUNT", variable},
    {"MIN", variable},  {"MAX", variable},
    {"VLOOKUP", 3},     {"NPV", 2},
    {"VAR", variable},  {"STD", variable},
    {"IRR", 2},         {"HLOOKUP", 3},
    {"DSUM", 3},        {"DAVG", 3},
    {"DCOUNT", 3},      {"DMIN", 3},
    {"DMAX", 3},        {"DVAR", 3},
    {"DSTD", 3},        {"INDEX", 3},
    {"COLS", 1},        {"ROWS", 1},
    {"REPEAT", 2},      {"UPPER", 1},
    {"LOWER", 1},       {"LEFT", 2},
    {"RIGHT", 2},       {"REPLACE", 4},
    {"PROPER", 1},      {"CELL", 2},
    {"TRIM", 1},        {"CLEAN", 1},
    {"S", 1},           {"N", 1},
    {"EXACT", 2},       {"APP", 1},
    {"@", 1},           {"RATE", 3},
    {"TERM", 3},        {"CTERM", 3},
    {"SLN", 3},         {"SYD", 4},
    {"DDB", 4},
}};

// The index must lie inside the table. Index 49, SUM, gives 0x1F + 49 = 0x50, and the last one,
// 90, gives 0x79, so the sum fits in a byte.
wks_function function_at(std::size_t index) {
  return {static_cast<std::uint8_t>(first_opcode + index), rows[index].name, rows[index].arguments};
}

}  // namespace

std::optional<wks_function> wks_function_by_opcode(std::uint8_t opcode) {
  // Without the first test the subtraction below could go negative and become a huge index. 0x1E
  // and 0x7A are the nearest opcodes refused.
  if (opcode < first_opcode || opcode >= first_opcode + rows.size()) return std::nullopt;
  return function_at(opcode - first_opcode);
}

std::optional<wks_function> wks_function_by_name(std::string_view name) {
  // The comparison is exact, so "SUM" is found and "sum" is not.
  const auto found = std::ranges::find(rows, name, &row::name);
  if (found == rows.end()) return std::nullopt;
  return function_at(static_cast<std::size_t>(found - rows.begin()));
}

}  // namespace norvu::inline files
