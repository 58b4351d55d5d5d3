#pragma once

// The range names of open WKS and WK1 files, as their formulas refer to them. Each stream sees its
// own names; closing any stream forgets them all.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/lotus/wks_job.h"

namespace norvu::inline files {

class wks_stream;

/// One name, in the file's coordinates: columns and rows counted from 0.
struct wks_symbol {
  std::uint32_t owner = 0;  ///< the identity of the stream
  std::string name;
  int first_col = 0;
  int first_row = 0;
  int last_col = 0;
  int last_row = 0;
  std::unique_ptr<wks_symbol> next{};  ///< in the same bucket
};

/// Enters a name for the stream. Raises a name already entered for it, an empty name, and one
/// whose first or second character is not printable ASCII; that one stays entered.
std::optional<wks_error> wkspsym(wks_stream& stream, std::string_view name, int first_col,
                                 int first_row, int last_col, int last_row);

/// The stream's name spelt exactly so; null when there is none.
const wks_symbol* wks_sym_lookup(const wks_stream& stream, std::string_view name);

/// The stream's first name, in bucket order, of exactly these cells; null when there is none.
const wks_symbol* wks_sym_find_range(const wks_stream& stream, int first_col, int first_row,
                                     int last_col, int last_row);

/// Walk every entered name, of all streams, bucket by bucket. Null after the last.
const wks_symbol* wks_sym_first();
const wks_symbol* wks_sym_next(const wks_symbol* symbol);

/// Forgets every name.
void wks_sym_clear();

}  // namespace norvu::inline files
