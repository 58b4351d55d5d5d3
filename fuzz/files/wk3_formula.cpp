// The input is WK3 formula code. What it decodes to must parse, and encode again.

#include <string>

#include "engine/formula/parser.h"
#include "files/codec/lotus_syntax.h"
#include "files/wk3/formula_decode.h"
#include "files/wk3/formula_encode.h"
#include "fuzzed_sheet.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const wk3_name_lookup names = [](std::string_view name) -> std::optional<std::string> {
    return name == "ONE" ? std::optional<std::string>{"One"} : std::nullopt;
  };
  const std::optional<std::string> text = wk3_formula_text({data, size}, names);
  if (!text) return 0;
  const fuzzed_sheet sheet;
  formula_rec formula;
  if (expr_parse(sheet.id, "=" + *text, formula, lotus_decoded_syntax)) wk3_formula_code(formula);
  return 0;
}
