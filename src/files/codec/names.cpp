/*
 * Runs the formula scanner over a text to see whether all of it is one name token, with nothing
 * after it.
 */
#include "files/codec/names.h"

#include "engine/formula/scanner.h"

namespace norvu::inline files {

bool codec_reads_as_name(std::string_view text) {
  expr_scanner scanner{text, formula_dialect::lotus};
  const expr_token token = scanner.next();
  return token.code == expr_token_code::name && token.text == text &&
         scanner.next().code == expr_token_code::end;
}

}  // namespace norvu::inline files
