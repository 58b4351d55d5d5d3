#pragma once

// Range names in the formulas of Lotus and Excel files.

#include <string_view>

namespace norvu::inline files {

/// Whether our formulas read the text as that one name. A file may name a range "Q1" or "A1..B2",
/// which our formulas read as cells.
bool codec_reads_as_name(std::string_view text);

}  // namespace norvu::inline files
