#pragma once

// Formula code of WKS and WK1 files, turned into our formula text in the Lotus dialect.

#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/sheet/address.h"
#include "files/lotus/wks_job.h"
#include "files/lotus/wks_records.h"

namespace norvu::inline files {

class wks_stream;

/// What relative references and names of a formula's code depend on.
struct wks_formula_place {
  cell_address cell;  ///< of the formula
  wks_version version = wks_version::wk1;
  const wks_stream* names = nullptr;  ///< whose range names print in place of their cells
};

/// The longest text that a decoded formula may have, as the edit line holds it.
inline constexpr std::size_t max_wks_formula_text = 511;

/// Decodes the code after its length field into "=..." that our parser groups as the code does.
/// On failure `text` is unspecified.
std::optional<wks_error> wksfr(byte_view code, const wks_formula_place& place, std::string& text);

}  // namespace norvu::inline files
