// Finding a value in a table or a list.

#include <limits>
#include <optional>
#include <string_view>

#include "functions/builtins/families.h"
#include "functions/builtins/line_search.h"
#include "functions/builtins/range_reading.h"

namespace norvu::inline functions {

namespace {

/// Searches the table's first column (or row), and reads across from the cell that it finds.
template <sheet_axis Searched, message BadOffset>
eval_value fn_lookup(eval_args args) {
  constexpr sheet_axis across = axis_across(Searched);
  func_require(func_arg_deref(args[0]), message::improper_argument_type);
  const packed_range table = arg_range(args[1]);
  const int offset = arg_int(args[2]);
  func_require(offset >= 0 && offset < table.length(across), BadOffset);

  const packed_range keys{table.first(),
                          table.first() + offset_along(Searched, table.length(Searched) - 1), 0};
  const cell_address found =
      func_value_or_raise(args[0].is_number() ? line_find_number(keys, args[0].number())
                                              : line_find_text(keys, args[0].text()),
                          message::lookup_failed);
  eval_value result = eval_value::of_cell(found + offset_along(across, offset));
  if (!func_arg_deref(result)) return 0.0;
  return result;
}

/// "*" stands for any run of characters and "?" for any one. Only the latest "*" is ever retried.
bool wildcard_matches(std::string_view pattern, std::string_view text) {
  std::optional<std::size_t> after_star;
  std::size_t star_reach = 0;
  std::size_t in_pattern = 0;
  for (std::size_t in_text = 0; in_text < text.size();) {
    const bool more = in_pattern < pattern.size();
    if (more && pattern[in_pattern] == '*') {
      after_star = ++in_pattern;
      star_reach = in_text;
    } else if (more && (pattern[in_pattern] == '?' || pattern[in_pattern] == text[in_text])) {
      ++in_pattern;
      ++in_text;
    } else if (after_star) {
      in_pattern = *after_star;
      in_text = ++star_reach;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of('*', in_pattern) == std::string_view::npos;
}

/// The position among all the addresses of the line.
std::optional<int> match_pattern(packed_range line, std::string_view pattern) {
  const auto found = line_find_label(
      line, [pattern](std::string_view label) { return wildcard_matches(pattern, label); });
  if (!found) return std::nullopt;
  const cell_offset distance = *found - line.first();
  return distance.rows + distance.cols + 1;
}

/// The position among the numbers of the line: of an equal one, else for a positive type of the
/// nearest below, and for a negative type of the nearest above.
std::optional<int> match_number(packed_range line, double wanted, double type) {
  const double direction = type < 0 ? -1 : 1;
  std::optional<int> nearest_position;
  double nearest = -std::numeric_limits<double>::infinity();
  int position = 0;
  for (const cell_rec& cell : range_values(line)) {
    if (!cell_is_number(cell)) continue;
    ++position;
    if (cell.value.number() == wanted) return position;
    const double candidate = direction * cell.value.number();
    if (type != 0 && candidate < direction * wanted && candidate > nearest) {
      nearest = candidate;
      nearest_position = position;
    }
  }
  return nearest_position;
}

eval_value fn_match(eval_args args) {
  const eval_value& wanted = args[0];
  func_require(func_arg_deref(args[0]), message::improper_argument_type);
  const packed_range line = arg_range(args[1]);
  const auto [type] = arg_numbers<1>(args.subspan(2));
  func_require(range_is_line(line), message::improper_dimensions);
  func_require(wanted.is_number() || type == 0, message::string_match_type);

  const auto position = wanted.is_number() ? match_number(line, wanted.number(), type)
                                           : match_pattern(line, wanted.text());
  return static_cast<double>(func_value_or_raise(position, message::no_match));
}

using namespace row_terms;

constexpr auto fn_hlookup = fn_lookup<sheet_axis::column, message::row_offset_out_of_range>;
constexpr auto fn_vlookup = fn_lookup<sheet_axis::row, message::column_offset_out_of_range>;

constexpr fn_entry rows[] = {
    {"HLOOKUP", fn_hlookup, gives::any, {any, matrix, number}},
    {"MATCH", fn_match, gives::number, {number, matrix, optional(number)}},
    {"VLOOKUP", fn_vlookup, gives::any, {any, matrix, number}},
};

}  // namespace

fn_family lookup_functions() {
  return rows;
}

}  // namespace norvu::inline functions
