#pragma once

// The nine D records, which hold the settings of a sheet.

#include "engine/base/sheet_id.h"

namespace norvu::inline files {

class nv3_input;
class nv3_output;

void nv3_write_settings(nv3_output& out, sheet_id sheet);
void nv3_read_settings(const nv3_input& in);

}  // namespace norvu::inline files
