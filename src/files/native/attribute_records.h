#pragma once

// Cell attributes: as fields of a C record, and as the R records of the attribute lists.

#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/sheet/attributes.h"

namespace norvu::inline files {

class nv3_input;
class nv3_output;

/// Adds a field for each attribute that is not the sheet's default, and for each that is but
/// would be read back as `inherited` has it.
void nv3_put_attributes(nv3_output& out, const cell_attrs& attrs, const cell_attrs& inherited);

/// Changes the attribute that the field names, or warns.
void nv3_read_attribute(const nv3_input& in, std::string_view field, cell_attrs& attrs);

void nv3_write_attr_lists(nv3_output& out, sheet_id sheet);
void nv3_read_attr_list(const nv3_input& in);

/// Has the window allocate both colours.
void nv3_allocate_colors(color_pair colors);

}  // namespace norvu::inline files
