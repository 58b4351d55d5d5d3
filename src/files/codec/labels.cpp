#include "files/codec/labels.h"

#include "engine/display/cell_text.h"

bool codec_label_quoted(sheet_id sheet, const cell_rec& cell) {
  return cell.kind == cell_kind::text && cell.value.kind() != value_kind::repeat &&
         cell_saved_text(sheet, cell).starts_with('\'');
}
