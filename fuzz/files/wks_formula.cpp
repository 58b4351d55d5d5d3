// The input is WKS or WK1 formula code, after a byte that chooses the version and the cell. Text
// that decodes and parses must encode, and decode again into a text that comes back unchanged.

#include <cstdlib>

#include "engine/formula/parser.h"
#include "files/lotus/wks_decode.h"
#include "files/lotus/wks_encode.h"
#include "fuzzed_sheet.h"

using namespace norvu;

namespace {

/// False when the text does not parse, or grows too long for a formula with the parentheses
/// that encoding adds.
bool round_trip(sheet_id sheet, const std::string& text, const wks_formula_place& place,
                std::string& decoded) {
  formula_rec formula;
  if (!expr_parse(sheet, text, formula, {.dialect = formula_dialect::lotus})) return false;
  byte_writer code;
  if (wksparse(formula, place.cell, place.version, code)) std::abort();
  const std::optional<wks_error> error = wksfr(code.view(), place, decoded);
  if (error && *error != wks_error::no_room_to_decode) std::abort();
  return !error;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const fuzzed_sheet sheet;
  const wks_formula_place place{.cell = {1 + data[0] % 64, data[0] >> 6},
                                .version = data[0] & 1 ? wks_version::wks : wks_version::wk1};

  std::string text;
  if (wksfr({data + 1, size - 1}, place, text)) return 0;
  std::string once;
  if (!round_trip(sheet.id, text, place, once)) return 0;
  std::string twice;
  if (round_trip(sheet.id, once, place, twice) && twice != once) std::abort();
  return 0;
}
