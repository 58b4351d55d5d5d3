/*
 * Packs a cell's display format and protection into one byte and unpacks it again. Bit 7 holds the
 * protection, bits 4 to 6 the kind, and the low four bits the decimal places or, for kind 7, the
 * code of a special format. The two directions are not exact inverses: several special codes
 * decode to the same time format, and a format without a case of its own is written as general.
 */
#include "files/lotus/wks_format.h"

namespace norvu::inline files {

namespace {

constexpr std::uint8_t protected_bit = 0x80;
constexpr std::uint8_t sheet_default_byte = 0x7F;
constexpr std::uint8_t general_byte = 0x71;

std::uint8_t with_places(std::uint8_t kind, int places) {
  // The mask keeps the places from spilling into the kind: percent with 2 places is 0x30 | 2 =
  // 0x32.
  return static_cast<std::uint8_t>(kind | (places & 0x0F));
}

std::uint8_t format_bits(cell_format format, int places) {
  switch (format) {
    case cell_format::sheet_default: return sheet_default_byte;
    case cell_format::scientific: return with_places(0x10, places);
    case cell_format::fixed: return with_places(0x00, places);
    case cell_format::dollars: return with_places(0x20, places);
    case cell_format::comma: return with_places(0x40, places);
    case cell_format::percent: return with_places(0x30, places);
    case cell_format::dd_mmm_yy: return 0x72;
    case cell_format::dd_mmm: return 0x73;
    case cell_format::mmm_yy: return 0x74;
    case cell_format::mm_dd_yy: return 0x79;
    case cell_format::hidden: return 0x76;
    case cell_format::hh_mm_ss: return 0x7B;
    case cell_format::text: return 0x75;
    default: return general_byte;
  }
}

cell_format special_format(int code) {
  switch (code) {
    case 2: return cell_format::dd_mmm_yy;
    case 3: return cell_format::dd_mmm;
    case 4: return cell_format::mmm_yy;
    case 5: return cell_format::text;
    case 6: return cell_format::hidden;
    case 7:
    case 8:
    case 11:
    case 12: return cell_format::hh_mm_ss;
    case 9:
    case 10: return cell_format::mm_dd_yy;
    default: return cell_format::general;
  }
}

}  // namespace

std::uint8_t wks_format_byte(const cell_attrs& look) {
  const std::uint8_t bits = format_bits(look.format, look.places);
  return look.protection == cell_protection::locked ? bits | protected_bit : bits;
}

wks_cell_format wks_format_decode(std::uint8_t byte, int default_places) {
  wks_cell_format decoded;
  decoded.protection =
      (byte & protected_bit) != 0 ? cell_protection::locked : cell_protection::unprotected;
  const int places = byte & 0x0F;
  switch ((byte >> 4) & 0x07) {
    case 0: decoded.format = cell_format::fixed; break;
    case 1: decoded.format = cell_format::scientific; break;
    case 2: decoded.format = cell_format::dollars; break;
    case 3: decoded.format = cell_format::percent; break;
    case 4: decoded.format = cell_format::comma; break;
    case 7:
      // The sheet default must be caught before its low bits, 15, reach `special_format`, which
      // would answer general.
      if ((byte & ~protected_bit) == sheet_default_byte) return decoded;
      decoded.format = special_format(places);
      // The low bits hold the special code and leave no room for places, so these come from
      // elsewhere: 0xF2 is a locked dd_mmm_yy with the caller's `default_places`.
      decoded.places = decoded.format == cell_format::general ? wks_general_places : default_places;
      return decoded;
    default: return decoded;
  }
  decoded.places = places;
  return decoded;
}

}  // namespace norvu::inline files
