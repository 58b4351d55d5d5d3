/*
 * Converts between cell addresses and their written names. Columns count from 0 but are written in
 * letters that have no zero digit, so both directions shift by one. The notation is shared state
 * that affects writing only; reading takes either case.
 */
#include "engine/sheet/address.h"

#include <charconv>

namespace norvu::inline engine {

namespace {

constexpr int alphabet = 26;
constexpr int max_col_letters = 3;

notation current_notation;

/// 1 for A to 26 for Z, in either case; 0 for anything else.
int letter_value(char character) {
  if (character >= 'A' && character <= 'Z') return character - 'A' + 1;
  if (character >= 'a' && character <= 'z') return character - 'a' + 1;
  return 0;
}

void skip_dollar(std::string_view& text) {
  if (text.starts_with('$')) text.remove_prefix(1);
}

}  // namespace

const notation& notation_get() {
  return current_notation;
}

void notation_set(notation style) {
  current_notation = style;
}

std::string col_name(int col) {
  std::string letters;
  if (col < min_col || col > max_col) return letters;
  const char first_letter = current_notation.lower_case ? 'a' : 'A';
  // The -1 makes up for the missing zero digit: 27 gives B, then 27 / 26 - 1 = 0 gives A, hence
  // "AB". Below 26 it yields -1 and ends the loop.
  for (int rest = col; rest >= 0; rest = rest / alphabet - 1) {
    letters.insert(letters.begin(), static_cast<char>(first_letter + rest % alphabet));
  }
  return letters;
}

std::string cell_name(cell_address at) {
  return col_name(at.col) + std::to_string(at.row);
}

std::optional<int> col_from_letters(std::string_view text) {
  int letters = 0;
  int value = 0;
  for (const char character : text) {
    if (letter_value(character) == 0) break;
    if (++letters > max_col_letters) return std::nullopt;
    // "AB" gives 1, then 1 * 26 + 2 = 28, which is column 27.
    value = value * alphabet + letter_value(character);
  }
  if (letters == 0 || value - 1 > max_col) return std::nullopt;
  return value - 1;
}

std::optional<cell_address> cell_parse(std::string_view text) {
  skip_dollar(text);
  const auto col = col_from_letters(text);
  if (!col) return std::nullopt;
  while (!text.empty() && letter_value(text.front()) != 0) text.remove_prefix(1);
  skip_dollar(text);

  // Row 0 is off the sheet, so if no number can be read and the row stays 0, the test below
  // rejects the text.
  cell_address at{0, *col};
  std::from_chars(text.data(), text.data() + text.size(), at.row);
  if (!at.on_sheet()) return std::nullopt;
  return at;
}

}  // namespace norvu::inline engine
