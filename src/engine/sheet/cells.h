#pragma once

// Reading and writing cells. Nothing here notes a change for recalculation; the callers do.

#include <optional>
#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/base/spelling.h"
#include "engine/sheet/cell.h"

namespace norvu::inline engine {

/// The cell at that address, which may be a blank or an alias; null when there is none or the
/// address is off the sheet.
cell_rec* cell_lookup(sheet_id sheet, cell_address at);

/// The value at that address, after computing a stale formula; of kind `none` where there is no
/// cell. The reference holds until the sheet changes or evaluates again.
const cell_value& cell_get_value(sheet_id sheet, cell_address at);

// The setters replace what is at the address (see `cell_remove`) and fail only for an address off
// the sheet. Without `attrs` the new cell takes the attributes that the address has now.

bool cell_set_number(sheet_id sheet, cell_address at, double number,
                     const cell_attrs* attrs = nullptr);

/// A typed text has its escapes decoded; a final one is stored as it is.
bool cell_set_text(sheet_id sheet, cell_address at, std::string_view text, text_form form,
                   const cell_attrs* attrs = nullptr);

/// Always decodes escapes.
bool cell_set_repeat_text(sheet_id sheet, cell_address at, std::string_view text,
                          const cell_attrs* attrs = nullptr);

bool cell_set_graph(sheet_id sheet, cell_address at, int graph, const cell_attrs* attrs = nullptr);

/// Makes a cell that has attributes only.
bool cell_create_blank(sheet_id sheet, cell_address at, const cell_attrs& attrs);

/// Parses `text` ("=...") spelled as `syntax` says; when it does not parse, nothing changes. A
/// plain decimal number is stored as a number, and a formula without references or calls is
/// evaluated at once. Any other shows `result`, when one is given, until it is next computed.
/// Defined with the parser, in engine/formula/parser.cpp.
parse_status cell_set_formula(sheet_id sheet, cell_address at, std::string_view text,
                              const cell_attrs* attrs = nullptr, const cell_value* result = nullptr,
                              formula_syntax syntax = typed_syntax);

/// The same for a formula that is parsed already.
bool cell_set_formula(sheet_id sheet, cell_address at, formula_rec formula,
                      const cell_attrs* attrs = nullptr, const cell_value* result = nullptr);

/// Empties the address; an alias there makes its owner give way. While undo is recording, the
/// cell is kept and the address noted, so whatever these routines do can be undone.
void cell_remove(sheet_id sheet, cell_address at);

/// Replaces the value of a cell in place.
void cell_store_value(sheet_id sheet, cell_rec& cell, cell_value value);

// Below the setters, for code that moves cells about. Undo sees none of it.

/// A new, empty record of that kind.
detached_cell cell_pool_alloc(sheet_id sheet, cell_kind kind, cell_address at);

/// A copy with its own text and formula.
detached_cell cell_clone(sheet_id sheet, const cell_rec& cell);

/// Links the cell at its address, which must be empty; paints it and lays out its overflow.
cell_rec& cell_insert(sheet_id sheet, detached_cell cell);

/// Takes the cell off the sheet, after dissolving its overflow. For an alias the overflow of its
/// owner is dissolved and marked for layout, and the result is null.
detached_cell cell_unlink(sheet_id sheet, cell_rec& cell);

// The same two without painting, overflow handling or marking the sheet modified.
cell_rec& cell_insert_quietly(sheet_id sheet, detached_cell cell);
detached_cell cell_unlink_quietly(sheet_id sheet, cell_rec& cell);

}  // namespace norvu::inline engine
