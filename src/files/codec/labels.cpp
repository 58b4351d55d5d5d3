/*
 * Translates between a label's prefix character and its justification, and tells whether a text
 * cell's saved form starts with an apostrophe.
 */
#include "files/codec/labels.h"

#include "engine/display/cell_text.h"

namespace norvu::inline files {

std::optional<cell_justification> codec_prefix_justification(char prefix) {
  switch (prefix) {
    case '"': return cell_justification::right;
    case '\'': return cell_justification::left;
    case '^': return cell_justification::centre;
    default: return std::nullopt;
  }
}

char codec_justification_prefix(cell_justification justification) {
  switch (justification) {
    case cell_justification::right: return '"';
    case cell_justification::centre: return '^';
    // Automatic has no prefix of its own: it is written as an apostrophe and reads back as left.
    default: return '\'';
  }
}

bool codec_label_quoted(const cell_rec& cell) {
  return cell.kind == cell_kind::text && cell.value.kind() != value_kind::repeat &&
         cell_saved_text(cell, typed_syntax).starts_with('\'');
}

}  // namespace norvu::inline files
