#pragma once

// NV2, the format of earlier versions. It is only read.

#include <string>
#include <string_view>

#include "engine/base/sheet_id.h"

namespace norvu::inline files {

/// Whether the file starts with a version line.
bool nv2_probe(const std::string& path);

/// Fills a new, empty sheet. False after a report; what was read stays.
bool nv2_read_sheet(sheet_id sheet, const std::string& path);

/// Spells the logical operators and the power of the oldest formulas as they are spelled now.
std::string nv2_translate_formula(std::string_view formula);

}  // namespace norvu::inline files
