#pragma once

// Our formulas as formula code of WKS and WK1 files.

#include <optional>

#include "engine/base/bytes.h"
#include "engine/sheet/formula_rec.h"
#include "files/lotus/wks_job.h"
#include "files/lotus/wks_records.h"

namespace norvu::inline files {

/// The most code that a formula may have.
inline constexpr std::size_t max_wks_code = 2048;

/// Appends the code of the formula's value, for a cell at `at`, to `code`. The code computes what
/// our grouping computes; parentheses are added where the format's own grouping would show the
/// text differently. Names become their cells. A constraint cannot be kept, and refuses the
/// formula.
std::optional<wks_error> wksparse(const formula_rec& formula, cell_address at, wks_version version,
                                  byte_writer& code);

}  // namespace norvu::inline files
