#pragma once

#include <cstdint>
#include <string_view>

namespace norvu::inline files {

/// The types of the BIFF4 records that are read or written, as BIFF4 numbers them.
namespace xls_type {
inline constexpr std::uint16_t dimensions = 0x0200;
inline constexpr std::uint16_t blank = 0x0201;
inline constexpr std::uint16_t number = 0x0203;
inline constexpr std::uint16_t label = 0x0204;
inline constexpr std::uint16_t bool_err = 0x0205;
inline constexpr std::uint16_t formula = 0x0406;
inline constexpr std::uint16_t row = 0x0208;
inline constexpr std::uint16_t bof = 0x0409;
inline constexpr std::uint16_t eof = 0x000A;
inline constexpr std::uint16_t ext_count = 0x0016;
inline constexpr std::uint16_t ext_sheet = 0x0017;
inline constexpr std::uint16_t name = 0x0218;
inline constexpr std::uint16_t selection = 0x001D;
inline constexpr std::uint16_t format = 0x041E;
inline constexpr std::uint16_t extern_name = 0x0223;
inline constexpr std::uint16_t file_pass = 0x002F;
inline constexpr std::uint16_t font = 0x0231;
inline constexpr std::uint16_t window1 = 0x003D;
inline constexpr std::uint16_t window2 = 0x023E;
inline constexpr std::uint16_t pane = 0x0041;
inline constexpr std::uint16_t xf = 0x0443;
inline constexpr std::uint16_t default_col_width = 0x0055;
inline constexpr std::uint16_t code_page = 0x0042;
inline constexpr std::uint16_t uncalced = 0x005E;
inline constexpr std::uint16_t col_info = 0x007D;
inline constexpr std::uint16_t rk = 0x027E;
inline constexpr std::uint16_t style = 0x0293;
}  // namespace xls_type

/// What a record is, which BIFF 2, 3 and 4 number alike in the low byte of its type.
constexpr unsigned xls_kind(unsigned type) {
  return type & 0xFF;
}

/// The name under which the trace shows a BIFF record of that type (its low byte); "UNK" for a
/// type that the reader does not know.
std::string_view xls_record_name(unsigned type);

}  // namespace norvu::inline files
