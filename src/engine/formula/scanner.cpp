/*
 * Cuts formula text into tokens, one for each call of `next`. `next` skips blanks, notes where the
 * token starts and lets `scan` choose a routine by the first few characters; what no other routine
 * claims goes to the operator table. Token texts are views into the scanned text, so that text
 * must outlive them. An error comes back as a token and is not thrown. The dialect matters in
 * `scan_operator` alone.
 */
#include "engine/formula/scanner.h"

#include <array>
#include <cstdio>

#include "engine/base/latin1.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

namespace {

using code = expr_token_code;

constexpr std::size_t max_token_length = 16384;

struct operator_form {
  // Must be in upper case, as `begins_with_form` raises the input before comparing: "#and#"
  // matches "#AND#".
  std::string_view text;
  code token;
  bool native_only = false;
};

constexpr bool native_only = true;

/// Forms with the same first character stand together, the longest first.
constexpr operator_form operator_forms[] = {
    {"#AND#", code::logical_and},
    {"#NOT#", code::logical_not},
    {"#OR#", code::logical_or},
    {"#", code::hash, native_only},
    {"!=", code::not_equal, native_only},
    {"!", code::logical_not, native_only},
    {"&&", code::logical_and, native_only},
    {"&", code::ampersand},
    {"**", code::power, native_only},
    {"*", code::times},
    {"..", code::dots},
    {".", code::dot},
    {"<<", code::shift_left, native_only},
    {"<=", code::less_equal},
    {"<>", code::not_equal},
    {"<", code::less},
    {"==", code::double_equals, native_only},
    {"=", code::equals},
    {">>", code::shift_right, native_only},
    {">=", code::greater_equal},
    {">", code::greater},
    {"??", code::invalid_reference},
    {"?", code::question_mark, native_only},
    {"||", code::logical_or, native_only},
    {"|", code::bar, native_only},
    {"%", code::percent},
    {"(", code::left_parenthesis},
    {")", code::right_parenthesis},
    {"+", code::plus},
    {",", code::comma},
    {"-", code::minus},
    {"/", code::divide},
    {":", code::colon, native_only},
    {";", code::semicolon, native_only},
    {"\\", code::backslash, native_only},
    {"^", code::caret},
    {"{", code::left_brace, native_only},
    {"}", code::right_brace, native_only},
    {"~", code::tilde, native_only},
};

/// For each character, the place of the first form that begins with it.
constexpr auto first_form = [] {
  std::array<std::uint8_t, 256> places{};
  // A character that begins no form gets the table's size, which makes the search in
  // `scan_operator` end at once.
  places.fill(std::size(operator_forms));
  // Runs backwards so that the first form of a group is written last and stays: for "<" the places
  // 15, 14, 13 and 12 are stored in turn, and 12, "<<", remains.
  for (std::uint8_t place = std::size(operator_forms); place-- > 0;) {
    places[char_code(operator_forms[place].text.front())] = place;
  }
  return places;
}();

bool begins_with_form(const char_scanner& input, std::string_view form) {
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (char_to_upper(input.peek(i)) != form[i]) return false;
  }
  return true;
}

bool begins_name(char c) {
  return char_is_ascii_letter(c) || c == '_' || c == '$';
}
bool continues_name(char c) {
  return begins_name(c) || char_is_digit(c) || c == '.';
}

// Dots and dollar signs are left out, unlike in plain names, and the printer's choice of at sign
// depends on this.
bool continues_function_name(char c) {
  return char_is_ascii_letter(c) || char_is_digit(c) || c == '_' || c == '@';
}

/// The length of the cell name that begins the word, or 0. Its row is not examined.
std::size_t cell_name_length(std::string_view word) {
  char_scanner input{word};
  input.accept('$');
  const std::string_view letters = input.take_while(char_is_ascii_letter);
  input.accept('$');
  const bool has_row = !input.take_while(char_is_digit).empty();
  return has_row && col_from_letters(letters) ? input.consumed() : 0;
}

expr_token error_token(message error) {
  return {.code = code::error, .error = error};
}

}  // namespace

expr_scanner::expr_scanner(std::string_view text, formula_dialect dialect)
    : input_{text.substr(0, text.find('\0'))}, dialect_{dialect} {}

expr_token expr_scanner::next() {
  skip_space();
  const std::size_t start = input_.consumed();
  expr_token token = scan();
  if (token.text.size() > max_token_length) token = error_token(message::token_buffer_overflow);
  // Positions leave out the line feeds skipped so far: with one line feed between "=" and "1", the
  // digit starts at 2 and is reported at 1.
  token.position = static_cast<int>(start) - line_feeds_;
  return token;
}

/// A line feed is no part of the language, and is passed on to standard output.
void expr_scanner::skip_space() {
  for (;;) {
    if (input_.accept('\n')) {
      ++line_feeds_;
      std::putchar('\n');
    } else if (!input_.accept(' ') && !input_.accept('\t')) {
      return;
    }
  }
}

expr_token expr_scanner::scan() {
  if (input_.at_end()) return {code::end};
  const char first = input_.peek();
  const char second = input_.peek(1);
  if (begins_name(first)) return scan_word();
  // Without a hex digit after it, "0x" is the number 0 and then a name.
  if (first == '0' && char_to_lower(second) == 'x' && char_is_hex_digit(input_.peek(2))) {
    input_.take(2);
    return {code::hex_number, input_.take_while(char_is_hex_digit)};
  }
  if (char_is_digit(first) || (first == '.' && char_is_digit(second))) return scan_number();
  if (input_.accept('@')) return {code::function_name, input_.take_while(continues_function_name)};
  if (input_.accept('"')) return scan_string();
  if (first == '/' && second == '/') {
    input_.take(2);
    return {code::comment, input_.take_while([](char c) { return c != '\n'; })};
  }
  return scan_operator();
}

/// A name may hold dots, so the first corner of a range has to be cut from the word.
expr_token expr_scanner::scan_word() {
  const std::string_view word = char_scanner{input_}.take_while(continues_name);
  if (const std::size_t length = cell_name_length(word); length > 0) {
    const std::string_view tail = word.substr(length);
    // In "A1..B2" the tail starts with two dots, so "A1" is cut off as a cell. With a single dot
    // the whole word has to read as a range. "AB1X" does neither and stays a name.
    if (tail.empty() || tail.starts_with("..") || range_parse(word)) {
      return {code::cell_name, input_.take(length)};
    }
  }
  return {code::name, input_.take(word.size())};
}

expr_token expr_scanner::scan_number() {
  char_scanner number{input_.rest()};
  number.take_while(char_is_digit);
  if (number.accept('.')) number.take_while(char_is_digit);
  // Tried on a copy, so that "2e" without digits gives the number 2 and leaves the "e" for the
  // next token.
  if (char_scanner exponent = number; exponent.accept('e')) {
    if (!exponent.accept('+')) exponent.accept('-');
    if (!exponent.take_while(char_is_digit).empty()) number = exponent;
  }
  return {code::number, input_.take(number.consumed())};
}

expr_token expr_scanner::scan_string() {
  char_scanner body{input_.rest()};
  while (!body.at_end() && body.peek() != '"') {
    // A backslash takes the next character with it, so an escaped quote does not end the string.
    // The escapes stay in the token for the parser.
    if (body.next() == '\\') body.next();
  }
  if (body.at_end()) return error_token(message::invalid_formula_character);
  const std::string_view text = input_.take(body.consumed());
  input_.next();
  return {code::string, text};
}

expr_token expr_scanner::scan_operator() {
  const bool lotus = dialect_ == formula_dialect::lotus;
  for (std::size_t i = first_form[char_code(input_.peek())]; i < std::size(operator_forms); ++i) {
    const operator_form& form = operator_forms[i];
    if (!begins_with_form(input_, form.text)) continue;
    const std::string_view text = input_.take(form.text.size());
    // A native form is refused outright, with no try at a shorter one: in Lotus mode "**" is an
    // error, not two "*".
    if (lotus && form.native_only) return error_token(message::operator_not_in_lotus_mode);
    return {lotus && form.token == code::caret ? code::power : form.token, text};
  }
  input_.next();
  return error_token(message::invalid_formula_character);
}

bool expr_is_token(std::string_view text, expr_token_code wanted) {
  expr_scanner scanner{text, formula_dialect::native};
  // The second call makes sure that nothing but blanks follows. "AB1" scans as a cell name, so it
  // fails as a name, which the printer relies on.
  return scanner.next().code == wanted && scanner.next().code == code::end;
}

}  // namespace norvu::inline engine
