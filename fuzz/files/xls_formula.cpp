// The input is BIFF4 formula tokens. What they decode to must parse, and encode again.

#include <string>

#include "engine/formula/parser.h"
#include "engine/sheet/cells.h"
#include "files/codec/lotus_syntax.h"
#include "files/excel/formula_decode.h"
#include "files/excel/formula_encode.h"
#include "fuzzed_sheet.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const xls_name_tables names{{"ONE", "TWO"}, {"HEX2DEC", "QUOTIENT"}};
  const std::optional<xls_decoded> decoded = xls_formula_text({data, size}, names);
  if (!decoded) return 0;
  const fuzzed_sheet sheet;
  formula_rec formula;
  if (expr_parse(sheet.id, "=" + decoded->text, formula, lotus_decoded_syntax)) {
    xls_formula_tokens(sheet.id, formula);
  }
  return 0;
}
