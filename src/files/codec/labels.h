#pragma once

// The first character of a label in the Lotus files, which says how the label is aligned.

#include <optional>

#include "engine/base/sheet_id.h"
#include "engine/sheet/attributes.h"
#include "engine/sheet/cell.h"

namespace norvu::inline files {

/// Marks a label that repeats its text across the cell.
inline constexpr char codec_repeat_prefix = '\\';

/// The justification that a prefix gives; none for a character that is no prefix of alignment.
std::optional<cell_justification> codec_prefix_justification(char prefix);

/// The prefix of a label so aligned; left for any other justification.
char codec_justification_prefix(cell_justification justification);

/// True for a label that the edit line would take for something else without its leading
/// quote, such as "=x"; the files mark such a label with 1-2-3's label prefix.
bool codec_label_quoted(const cell_rec& cell);

}  // namespace norvu::inline files
