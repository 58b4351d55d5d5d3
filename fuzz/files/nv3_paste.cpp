// The input is a selection text. Undoing its paste must leave the sheet as it was.

#include "engine/edit/undo.h"
#include "engine/sheet/cells.h"
#include "fuzzed_sheet.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr cell_address target{3, 1};
  const fuzzed_sheet sheet;
  cell_set_number(sheet.id, target, 7);
  nv3_paste_text(sheet.id, text_of({data, size}), target);
  undo_perform(sheet.id);
  if (cell_get_value(sheet.id, target) != cell_value::of_number(7)) std::abort();
  return 0;
}
