#pragma once

// The encodings of fields and record values. A `field` is given with its key letter. A decoder
// throws an `nv3_error` for a text that is not its encoding.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/sheet/range.h"

namespace norvu::inline files {

class nv3_output;

/// Appends the numbers in lower-case hexadecimal, joined by commas.
void nv3_append_hex(std::string& out, std::span<const int> numbers);
inline void nv3_append_hex(std::string& out, int number) {
  nv3_append_hex(out, {&number, 1});
}

/// Fills `numbers` from a text that holds exactly that many and nothing else.
bool nv3_parse_hex(std::string_view text, std::span<int> numbers);
std::optional<int> nv3_parse_hex(std::string_view text);

/// An integer field keeps 16 bits of each number.
void nv3_put_int(nv3_output& out, char key, int number);
void nv3_put_ints(nv3_output& out, char key, std::span<const int> numbers);
void nv3_put_double(nv3_output& out, char key, double number);
void nv3_put_string(nv3_output& out, char key, std::string_view text);

int nv3_get_int(std::string_view field);
void nv3_get_ints(std::string_view field, std::span<int> numbers);
double nv3_get_double(std::string_view field);
std::string nv3_get_string(std::string_view field);

/// A record value of the form "place/detail".
struct nv3_item {
  std::string_view place;
  std::string_view detail;  ///< empty when there is no slash
};
nv3_item nv3_split_item(std::string_view value);

/// The letters of a column or the number of a row.
std::string nv3_line_name(sheet_axis axis, int index);
std::optional<int> nv3_parse_line_name(sheet_axis axis, std::string_view text);

/// The place that a record's address names by column letters and a row number. It may lie off the
/// sheet, as A0 and FAO1 do.
cell_address nv3_get_address(std::string_view address);

}  // namespace norvu::inline files
