#pragma once

#include <memory>

#include "engine/base/sheet_id.h"
#include "engine/sheet/graph_slots.h"

// A graph is named by its sheet and a number: 1..100 in the sheet's slots, or -1..-25 in the one
// table of temporary graphs that all sheets share. Every routine ignores any other number.

namespace norvu::inline engine {

/// The graph, or null. The pointer is good until its slot is emptied or overwritten.
graph_def* graph_lookup(sheet_id sheet, int number);

/// Puts a copy of the defaults into the first free slot and gives its number; 0 when none is free.
int graph_new(sheet_id sheet);
int graph_new_temp(sheet_id sheet);

/// Replaces the slot's graph, and tells the record its sheet, its number and a new identity.
void graph_store(sheet_id sheet, int number, std::unique_ptr<graph_def> record);

/// Replaces the target by a copy of the source, which may be the target itself. Without a source
/// nothing changes.
void graph_copy(sheet_id source_sheet, int source, sheet_id target_sheet, int target);

void graph_delete(sheet_id sheet, int number);

/// Deletes graphs 1..100; temporary graphs are deleted by their owners.
void graph_delete_all(sheet_id sheet);

/// Whether some cell of the sheet shows the graph.
bool graph_in_cell(sheet_id sheet, int number);

}  // namespace norvu::inline engine
